/*
 * Asks the ad network for adverts and turns its events into an answer for the caller. A show
 * request stores the callback, and the closing or failure event for that kind of advert answers
 * it. Init has to subscribe first, or no event arrives here.
 */
#include "monetisation/ads/LiveAdsProvider.h"

#include "engine/core/Action.h"
#include "services/Deployment.h"

namespace dusk {

void LiveAdsProvider::Init() {
    IAdNetwork& network = AdNetwork();
    // The exchange sets the flag and returns its old value, so the network is started by the first
    // call only, whichever instance makes it.
    if (!std::exchange(*_triedToInit, true)) {
        network.Initialize(Deployed().AdApplicationKey, AdUnit::RewardedVideo);
        network.ValidateIntegration();
    }
    // The mediation calls this again for as long as there is no video.
    Dispose();
    network.RewardedVideoClosed.Add(this, &LiveAdsProvider::OnRewardedVideoClosed);
    network.InterstitialClosed.Add(this, &LiveAdsProvider::OnInterstitialClosed);
    network.ShowFailed.Add(this, &LiveAdsProvider::OnShowFailed);
}

void LiveAdsProvider::Dispose() {
    IAdNetwork& network = AdNetwork();
    network.RewardedVideoClosed.Remove(this, &LiveAdsProvider::OnRewardedVideoClosed);
    network.InterstitialClosed.Remove(this, &LiveAdsProvider::OnInterstitialClosed);
    network.ShowFailed.Remove(this, &LiveAdsProvider::OnShowFailed);
}

void LiveAdsProvider::ShowInter(AdFinished onFinish) {
    // Stored before Show, so that an event raised during that call already finds it. A new request
    // replaces a callback that is still waiting.
    _finishIntertitialCallback = std::move(onFinish);
    AdNetwork().Show(AdUnit::Interstitial);
}

void LiveAdsProvider::ShowReward(AdFinished onFinish) {
    Log::Message("Showing a reward video");
    _finishRewardCallback = std::move(onFinish);
    AdNetwork().Show(AdUnit::RewardedVideo);
}

void LiveAdsProvider::OnRewardedVideoClosed() {
    CallOnce(_finishRewardCallback, true);
}

void LiveAdsProvider::OnInterstitialClosed() {
    CallOnce(_finishIntertitialCallback, true);
}

void LiveAdsProvider::OnShowFailed(AdUnit unit) {
    // One failure event serves both kinds of advert, so the unit picks the callback to answer.
    CallOnce(unit == AdUnit::RewardedVideo ? _finishRewardCallback : _finishIntertitialCallback, false);
}

} // namespace dusk
