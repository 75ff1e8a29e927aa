#include "monetisation/store/CreditedTransactions.h"

#include "monetisation/rewards/SavedList.h"

#include <algorithm>

namespace dusk::CreditedTransactions {
namespace {

/// An id matters only until its purchase is confirmed, and far fewer than this are ever pending at once.
constexpr std::size_t KeptCount = 64;

constexpr SavedList<std::string> Credited(SaveKeys::CreditedTransactions);

} // namespace

bool Contains(const std::string& transactionId) {
    return std::ranges::count(Credited.Read(), transactionId) > 0;
}

void Add(const std::string& transactionId) {
    std::vector<std::string> ids = Credited.Read();
    if (ids.size() >= KeptCount) {
        ids.erase(ids.begin());
    }
    ids.push_back(transactionId);
    Credited.Write(ids);
}

} // namespace dusk::CreditedTransactions
