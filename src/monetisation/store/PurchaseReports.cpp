/*
 * One store product is turned into the separate reports that analytics, the social network and
 * attribution each expect. Attribution comes last because it has to unpack the receipt, which can
 * throw; by then the other two have been told.
 */
#include "monetisation/store/PurchaseReports.h"

#include "engine/data/RecordJson.h"
#include "monetisation/analytics/AnalyticsHandler.h"
#include "services/Attribution.h"
#include "services/Deployment.h"
#include "services/SocialNetwork.h"
#include "services/Store.h"

#include <fmt/format.h>

#include <cmath>

namespace dusk::PurchaseReports {
namespace {

constexpr const char* ShopCard = "Shop_1";
constexpr const char* ApplicationId = "com.kestal.duskmirror";

/// Halves go to the even neighbour.
int ToHundredths(double price) {
    // Rounding matters because 4.35 * 100 is slightly under 435 as a double, and plain truncation
    // would report 434.
    return static_cast<int>(std::lrint(static_cast<float>(price * 100)));
}

} // namespace

std::string PriceText(double price) {
    return fmt::format("{:.2f}", price);
}

void Send(AnalyticsHandler& analytics, const Product& product) {
    // The price goes out in two forms: 4.99 becomes the Amount 499 and the text "4.99".
    analytics.SendPurchaseEvent({.Currency = product.IsoCurrencyCode,
                                 .Amount = ToHundredths(product.LocalizedPrice),
                                 .Title = product.LocalizedTitle,
                                 .ItemId = product.Definition.Id,
                                 .ShopCard = ShopCard,
                                 .Receipt = product.Receipt,
                                 .LocalizedPrice = PriceText(product.LocalizedPrice)});
    SocialNetwork().ReportPurchase(product.LocalizedPrice, product.IsoCurrencyCode,
                                   {{ApplicationId, product.Definition.Id}});
    OnProcessPurchaseAttribution(product);
}

void OnProcessPurchaseAttribution(const Product& product) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so ends the report below.
    const Json receipt = Json::parse(product.Receipt, nullptr, false);
    if (!receipt.is_object()) {
        return;
    }
    // The receipt is nested: Payload is a string that holds JSON of its own, with the purchase
    // data and its signature as strings inside. A missing key or a wrong type throws here.
    const Json payload = ParseJson(receipt.at("Payload").get<std::string>());
    CompletedAndroidPurchase(product.Definition.Id, product.IsoCurrencyCode, 1, product.LocalizedPrice,
                             payload.at("json").get<std::string>(), payload.at("signature").get<std::string>());
}

void CompletedAndroidPurchase(const std::string& productId, const std::string& currency, int quantity, double unitPrice,
                              const std::string& purchaseData, const std::string& signature) {
    // The empty field is the transaction id, which this call does not receive. The iOS variant
    // fills it and leaves the signature empty instead.
    Attribution().RecordTransaction(Deployed().AttributionApiKey,
                                    {productId, currency, quantity, unitPrice, "", purchaseData, signature});
}

void CompletedIosPurchase(const std::string& productId, const std::string& currency, int quantity, double unitPrice,
                          const std::string& transactionId, const std::string& receipt) {
    Attribution().RecordTransaction(Deployed().AttributionApiKey,
                                    {productId, currency, quantity, unitPrice, transactionId, receipt, ""});
}

} // namespace dusk::PurchaseReports
