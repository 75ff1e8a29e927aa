#pragma once

#include "engine/core/RunContext.h"

#include <functional>
#include <string>

namespace dusk {

struct PurchaseToValidate {
    std::string StorePublicKey;
    std::string Signature;
    std::string PurchaseData;
    std::string Price;
    std::string Currency;
};

/// The marketing service, which checks a store purchase before it counts it.
class IMarketing {
public:
    virtual ~IMarketing() = default;

    /// `onAnswer`, which may be empty, is told on the main thread whether the purchase was found genuine.
    virtual void ValidateAndRecord(const PurchaseToValidate& purchase, std::function<void(bool)> onAnswer) = 0;
};

inline IMarketing& Marketing() {
    return Service<IMarketing>();
}

} // namespace dusk
