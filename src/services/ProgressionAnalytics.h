#pragma once

#include "engine/core/RunContext.h"

#include <optional>
#include <string>

namespace dusk {

enum class ProgressionStatus { Start, Complete };

/// A purchase in the store, as the progression analytics counts revenue.
struct BusinessEvent {
    std::string Currency;
    /// In hundredths of the currency.
    int Amount = 0;
    std::string ItemType;
    std::string ItemId;
    std::string CartType;
    std::string Receipt;
    std::string Signature;
};

/// The analytics service that follows how far players get and what they spend.
class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;

    /// May be called again; every scene with an analytics facade does.
    virtual void Initialize() = 0;
    virtual bool IsRemoteConfigReady() const = 0;

    virtual void ReportDesign(const std::string& name, std::optional<float> value) = 0;
    virtual void ReportProgression(ProgressionStatus status, const std::string& firstLevel,
                                   const std::string& secondLevel) = 0;
    virtual void ReportBusiness(const BusinessEvent& purchase) = 0;
};

inline IProgressionAnalytics& ProgressionAnalytics() {
    return Service<IProgressionAnalytics>();
}

} // namespace dusk
