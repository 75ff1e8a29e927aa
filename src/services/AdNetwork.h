#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/RunContext.h"

#include <string>

namespace dusk {

enum class AdUnit { RewardedVideo, Interstitial };

/// The network that serves adverts. Every show ends in one of its two events, on the main thread.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// Starts loading adverts of that unit.
    virtual void Initialize(const std::string& applicationKey, AdUnit unit) = 0;
    /// Logs whether the network is set up properly.
    virtual void ValidateIntegration() = 0;
    virtual bool IsReady(AdUnit unit) const = 0;
    virtual void Show(AdUnit unit) = 0;

    CallbackList<> RewardedVideoClosed;
    CallbackList<> InterstitialClosed;
    CallbackList<AdUnit> ShowFailed;
};

inline IAdNetwork& AdNetwork() {
    return Service<IAdNetwork>();
}

} // namespace dusk
