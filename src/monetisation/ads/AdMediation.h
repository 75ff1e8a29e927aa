#pragma once

#include "engine/core/WallClock.h"
#include "monetisation/ads/IAdsProvider.h"

#include <memory>
#include <vector>

namespace dusk {

class IAnalytics;

/// Holds the ad providers in the order that analytics gives, and moves on from one that has long had no video.
class AdMediation final : public IAdsMediation {
public:
    /// Shares the analytics provider, since the mediation outlives the scene that made it.
    explicit AdMediation(std::shared_ptr<IAnalytics> analytics) : _analytics(std::move(analytics)) {}

    void CheckUpdate() override;
    /// Throws for a provider name that this build does not have.
    void Init() override;
    /// The provider is asked at most once a second.
    bool IsAvailableInter() override;
    bool IsAvailableReward() override;
    /// An admin is shown nothing, and `onFinish` is not called.
    void ShowInter(AdFinished onFinish) override;
    /// An admin is shown nothing, and counts as having watched.
    void ShowReward(AdFinished onFinish) override;

    void MoveToNextProvider();

private:
    /// Whether it is time to ask the provider again; if so, now becomes the time of the last check.
    bool StartCheck(DateTime& lastCheck) const;
    void Show(void (IAdsProvider::*show)(AdFinished), AdFinished onFinish);
    IAdsProvider& Current() const { return *_adsProviders.at(_currentIndex); }
    void LogCurrent() const;

    std::vector<std::unique_ptr<IAdsProvider>> _adsProviders;
    std::size_t _currentIndex = 0;
    /// When the current provider last had a video, or was switched to.
    DateTime _initTime = MinDateTime;
    std::shared_ptr<IAnalytics> _analytics;
    bool _wasInit = false;
    DateTime _lastCheckForInter = MinDateTime;
    bool _lastValueInter = false;
    DateTime _lastCheckForReward = MinDateTime;
    bool _lastValueReward = false;
};

} // namespace dusk
