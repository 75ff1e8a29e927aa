#pragma once

#include "engine/core/Ref.h"
#include "monetisation/ads/IAdsProvider.h"
#include "services/AdNetwork.h"

namespace dusk {

/// Adverts from the ad network. One that is closed counts as watched, however early; one that fails to show does not.
class LiveAdsProvider final : public Object, public IAdsProvider {
public:
    void Init() override;
    bool IsAvailableInter() override { return AdNetwork().IsReady(AdUnit::Interstitial); }
    bool IsAvailableReward() override { return AdNetwork().IsReady(AdUnit::RewardedVideo); }
    void ShowInter(AdFinished onFinish) override;
    void ShowReward(AdFinished onFinish) override;

    /// Stops listening to the network.
    void Dispose();

private:
    void OnRewardedVideoClosed();
    void OnInterstitialClosed();
    void OnShowFailed(AdUnit unit);

    static inline RunWide<bool> _triedToInit;

    AdFinished _finishIntertitialCallback;
    AdFinished _finishRewardCallback;
};

} // namespace dusk
