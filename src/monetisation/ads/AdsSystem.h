#pragma once

#include "engine/core/RunContext.h"
#include "framework/injection/Inject.h"
#include "monetisation/ads/IAdsProvider.h"

#include <memory>
#include <string>

namespace dusk {

class AnalyticsHandler;
class DataHandler;

/// The scene's way to adverts. It mutes the game while one plays and reports each to analytics.
/// An advert may end after the scene has. Its result still goes to the analytics provider that saw it start, which
/// needs no scene; wrap `onFinish` in `Weak`.
class AdsSystem final : public Component, public IAdsProvider, public IInject {
public:
    void OnStart() override;
    void Init() override {}

    bool IsAvailableInter() override { return *_adMediation && (*_adMediation)->IsAvailableInter(); }
    bool IsAvailableReward() override { return *_adMediation && (*_adMediation)->IsAvailableReward(); }

    /// Plays a rewarded video at once.
    void ShowRewardNoPopup(const std::string& placement, AdFinished onFinish);
    void ShowReward(const std::string& placement, AdFinished onFinish) {
        ShowRewardNoPopup(placement, std::move(onFinish));
    }
    /// Plays it when the player taps the notice before an advert; answers false in a scene without that notice.
    void ShowRewardPopup(const std::string& placement, AdFinished onFinish);
    /// A video needs a placement, so this shows nothing and answers false.
    void ShowReward(AdFinished onFinish) override { CallIfSet(onFinish, false); }
    /// Needs the notice before an advert.
    void ShowInter(AdFinished onFinish) override;

private:
    void Update() override;
    void PlayInterstitial(AdFinished onFinish);
    /// Silences the game, and gives the action that undoes it.
    Action Mute() const;

    static inline RunWide<std::unique_ptr<IAdsMediation>> _adMediation;

    In<AnalyticsHandler> _analytics;
    In<DataHandler> _dataHandler;

    BOOST_DESCRIBE_CLASS(AdsSystem, (), (), (), (_analytics, _dataHandler))
};

} // namespace dusk
