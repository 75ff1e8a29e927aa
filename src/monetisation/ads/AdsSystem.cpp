/*
 * Plays adverts through a mediation that is shared across scenes. The game is muted and the
 * request passed on; when the advert calls back, the sound is restored, the result is reported and
 * the caller is answered, in that order. ShowRewardPopup and ShowInter first go through the
 * notice, and playing starts from its callback.
 */
#include "monetisation/ads/AdsSystem.h"

#include "engine/audio/Audio.h"
#include "monetisation/ads/AdMediation.h"
#include "monetisation/analytics/AnalyticsHandler.h"
#include "panels/prompts/CanvasAdsWarning.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

constexpr const char* InterstitialPlacement = "INTER";

} // namespace

void AdsSystem::OnStart() {
    // A later scene finds the mediation already made and carries on with its providers and timers.
    if (!*_adMediation) {
        *_adMediation = std::make_unique<AdMediation>(_analytics->Provider());
    }
}

void AdsSystem::Update() {
    if (*_adMediation) {
        (*_adMediation)->CheckUpdate();
    }
}

void AdsSystem::ShowRewardNoPopup(const std::string& placement, AdFinished onFinish) {
    // Muting and reporting the start come before the request, since a provider such as
    // FakeAdsProvider calls back before ShowReward returns.
    const Action restoreSound = Mute();
    _analytics->SendRVStart(placement);
    (*_adMediation)
        ->ShowReward(
            [restoreSound, reports = _analytics->Provider(), placement, onFinish = std::move(onFinish)](bool watched) {
                CallIfSet(restoreSound);
                reports->SendRV(watched, placement);
                CallIfSet(onFinish, watched);
            });
}

void AdsSystem::ShowRewardPopup(const std::string& placement, AdFinished onFinish) {
    if (CanvasAdsWarning::Instance) {
        CanvasAdsWarning::Instance->Show(
            Weak(this, [this, placement, onFinish = std::move(onFinish)] { ShowRewardNoPopup(placement, onFinish); }));
    } else {
        CallIfSet(onFinish, false);
    }
}

void AdsSystem::ShowInter(AdFinished onFinish) {
    CanvasAdsWarning::Instance->Show(
        Weak(this, [this, onFinish = std::move(onFinish)] { PlayInterstitial(onFinish); }));
}

void AdsSystem::PlayInterstitial(AdFinished onFinish) {
    const std::shared_ptr<IAnalytics> reports = _analytics->Provider();
    // Checked before Mute runs, so that a missing provider throws while the game can still be
    // heard.
    if (!reports) {
        ThrowEmptyHandle(typeid(IAnalytics));
    }
    (*_adMediation)->ShowInter([restoreSound = Mute(), reports, onFinish = std::move(onFinish)](bool shown) {
        CallIfSet(restoreSound);
        reports->SendInter(shown, InterstitialPlacement);
        CallIfSet(onFinish, shown);
    });
}

Action AdsSystem::Mute() const {
    if (!_dataHandler->IsSound()) {
        // With the sound already off there is nothing to undo, and the empty action keeps the
        // advert's end from switching it on. Callers must allow for an empty result.
        return nullptr;
    }
    Audio().SetListenerVolume(0);
    // A later scene's save facade sets the volume by itself.
    return Weak(_dataHandler.Get(), [data = _dataHandler] { data->SetIsSound(true); });
}

} // namespace dusk
