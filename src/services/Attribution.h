#pragma once

#include "engine/core/RunContext.h"

#include <string>

namespace dusk {

struct AttributedTransaction {
    std::string ProductId;
    std::string Currency;
    int Quantity = 1;
    double UnitPrice = 0;
    /// Empty for a Google Play purchase.
    std::string TransactionId;
    /// The purchase data of a Google Play purchase, or the receipt of an Apple one.
    std::string Receipt;
    /// Empty for an Apple purchase.
    std::string Signature;
};

/// The service that credits purchases to the campaign that brought the player.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebugMode(bool isOn) = 0;
    virtual void RecordTransaction(const std::string& apiKey, const AttributedTransaction& transaction) = 0;
};

inline IAttribution& Attribution() {
    return Service<IAttribution>();
}

} // namespace dusk
