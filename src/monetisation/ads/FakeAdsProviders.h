#pragma once

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "monetisation/ads/IAdsProvider.h"

namespace dusk {

/// Always has an advert, which is watched at once.
class FakeAdsProvider final : public IAdsProvider {
public:
    void Init() override { Log::Message("Init FakeAdsProvider"); }
    bool IsAvailableInter() override { return true; }
    bool IsAvailableReward() override { return true; }
    void ShowInter(AdFinished onFinish) override { CallIfSet(onFinish, true); }
    void ShowReward(AdFinished onFinish) override { CallIfSet(onFinish, true); }
};

/// Never has an advert, yet counts one as watched when asked to show it.
class FakeAdsProviderNotAvailable final : public IAdsProvider {
public:
    void Init() override { Log::Message("Init FakeAdsProviderNotAvailable"); }
    bool IsAvailableInter() override { return false; }
    bool IsAvailableReward() override { return false; }
    void ShowInter(AdFinished onFinish) override { CallIfSet(onFinish, true); }
    void ShowReward(AdFinished onFinish) override { CallIfSet(onFinish, true); }
};

} // namespace dusk
