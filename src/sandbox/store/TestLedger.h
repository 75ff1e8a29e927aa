#pragma once

#include <boost/describe/class.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace dusk {

struct TestTransaction {
    std::string Id;
    std::string ProductId;
    std::string Receipt;
    bool IsConfirmed = false;
};
BOOST_DESCRIBE_STRUCT(TestTransaction, (), (Id, ProductId, Receipt, IsConfirmed))

/// Everything that was bought in the test store, oldest first. Each change is on disk before the call returns.
class TestLedger {
public:
    /// A file that cannot be read is logged and set aside.
    explicit TestLedger(std::filesystem::path file);

    const std::vector<TestTransaction>& Transactions() const { return _transactions; }

    /// Both throw, and change nothing, when the file cannot be written.
    void Add(TestTransaction transaction);
    void Confirm(const std::string& transactionId);

private:
    void Replace(std::vector<TestTransaction> transactions);

    std::filesystem::path _file;
    std::vector<TestTransaction> _transactions;
};

} // namespace dusk
