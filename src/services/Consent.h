#pragma once

#include "engine/core/RunContext.h"

namespace dusk {

/// The preferences key that holds 1 once the player has accepted the consent panel.
inline constexpr const char* ConsentAcceptedKey = "GDPR_ACCEPTED";

class IConsent {
public:
    virtual ~IConsent() = default;

    /// Whether the player must agree before anything is reported about them.
    virtual bool DoRulesApply() const = 0;
};

inline IConsent& Consent() {
    return Service<IConsent>();
}

} // namespace dusk
