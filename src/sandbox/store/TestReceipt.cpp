/*
 * Writes receipts as JSON and reads the purchase time back out of them, so both functions must
 * agree on the names and the nesting.
 */
#include "sandbox/store/TestReceipt.h"

#include "engine/core/DateTimeText.h"
#include "engine/core/Digest.h"
#include "engine/data/RecordJson.h"

namespace dusk::TestReceipt {

std::string Write(const std::string& transactionId, const std::string& productId, DateTime purchaseTime) {
    const std::string data = DumpJson(
        {{"orderId", transactionId}, {"productId", productId}, {"purchaseTime", ToRoundTripText(purchaseTime)}});
    // The data is text inside the payload, itself text inside the receipt, so the reader parses
    // three times.
    const std::string payload = DumpJson({{"json", data}, {"signature", ToBase64(Sha256(data))}});
    return DumpJson({{"Store", "Test"}, {"TransactionID", transactionId}, {"Payload", payload}});
}

std::optional<DateTime> ReadPurchaseTime(const std::string& receipt) {
    try {
        const Json payload = Json::parse(Json::parse(receipt).at("Payload").get<std::string>());
        const Json data = Json::parse(payload.at("json").get<std::string>());
        return ParseDateTime(data.at("purchaseTime").get<std::string>());
    } catch (const Json::exception&) {
        // Malformed text, a missing key and a value of the wrong type all end here.
        return std::nullopt;
    }
}

} // namespace dusk::TestReceipt
