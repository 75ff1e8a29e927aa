/*
 * Keeps the list of test purchases in memory and in one JSON file, which the constructor loads and
 * `Replace` rewrites as a whole.
 */
#include "sandbox/store/TestLedger.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"

namespace dusk {

TestLedger::TestLedger(std::filesystem::path file) : _file(std::move(file)) {
    try {
        if (std::filesystem::exists(_file)) {
            _transactions = ParseRecord<std::vector<TestTransaction>>(ReadFile(_file));
        }
    } catch (const std::exception& failure) {
        Log::Warning("The test store's ledger is set aside: {}", PeerText(failure.what()));
        // A failed rename is ignored too, so a damaged file leaves an empty ledger and does not
        // stop the start.
        std::error_code ignored;
        std::filesystem::rename(_file, _file.string() + ".damaged", ignored);
    }
}

void TestLedger::Add(TestTransaction transaction) {
    std::vector<TestTransaction> transactions = _transactions;
    transactions.push_back(std::move(transaction));
    Replace(std::move(transactions));
}

void TestLedger::Confirm(const std::string& transactionId) {
    std::vector<TestTransaction> transactions = _transactions;
    for (TestTransaction& transaction : transactions) {
        // A confirmed entry stays confirmed, and an unknown id changes no entry.
        transaction.IsConfirmed = transaction.IsConfirmed || transaction.Id == transactionId;
    }
    Replace(std::move(transactions));
}

void TestLedger::Replace(std::vector<TestTransaction> transactions) {
    // The file comes first: if writing throws, the list in memory still matches the old file.
    WriteFileAtomically(_file, ToJsonText(transactions));
    _transactions = std::move(transactions);
}

} // namespace dusk
