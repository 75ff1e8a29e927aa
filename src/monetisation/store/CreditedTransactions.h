#pragma once

#include <string>

/// The latest store transactions whose goods the active save holds. They are part of that save, so whichever copy of it
/// survives, the goods and the record of them survive together.
namespace dusk::CreditedTransactions {

bool Contains(const std::string& transactionId);
void Add(const std::string& transactionId);

} // namespace dusk::CreditedTransactions
