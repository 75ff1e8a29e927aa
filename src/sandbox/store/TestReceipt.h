#pragma once

#include "engine/core/WallClock.h"

#include <optional>
#include <string>

/// The test store's receipts. They have a real one's shape, but their signature is only a digest and proves nothing.
namespace dusk::TestReceipt {

std::string Write(const std::string& transactionId, const std::string& productId, DateTime purchaseTime);

/// Empty for a receipt that cannot be read.
std::optional<DateTime> ReadPurchaseTime(const std::string& receipt);

} // namespace dusk::TestReceipt
