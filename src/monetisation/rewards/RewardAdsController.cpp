/*
 * Drives the video button through three states, chosen anew on each update from the clock, the
 * stored time of the last reward and whether a video is ready. A tap plays the video; if it was
 * watched, the grant follows, at once or after a message. The grant stores the time from which the
 * next cool-down runs, so the following update moves the button out of its available state.
 * RewardAdsText reads the shared flag set here.
 */
#include "monetisation/rewards/RewardAdsController.h"

#include "cloud/time/TimeSystem.h"
#include "content/configs/DesignConfig.h"
#include "engine/ui/Label.h"
#include "monetisation/ads/AdsSystem.h"
#include "monetisation/store/PurchaseSystem.h"
#include "panels/notices/CanvasGotRewardFromAds.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

constexpr const char* Placement = "reward_main_menu";

} // namespace

int RewardAdsController::RewardPerVideo(const DesignConfig& design) {
    return PurchaseSystem::Instance()->IsSubscription() ? design.RewardHardCurrencyPerRVSubscribed
                                                        : design.RewardHardCurrencyPerRV;
}

// The cool-down is checked before the video, so a ready video does not shorten the wait. Without a
// known time neither can be judged, and the button shows as loading.
void RewardAdsController::Update() {
    const bool knowsTime = _timeSystem->IsAvailable();
    if (knowsTime && TimeLeft() >= TimeSpan::zero()) {
        ShowTimeLeft();
    } else if (knowsTime && _ads->IsAvailableReward()) {
        ShowAvailable();
    } else {
        Loading();
    }
}

// Negative once the wait is over. With a cool-down of 5 minutes, a reward at 12:00:00 and the time
// now 12:03:20, it gives 1 minute 40 seconds, shown as "01:40".
TimeSpan RewardAdsController::TimeLeft() {
    const std::chrono::minutes coolDown(_dataHandler->DesignConfig->RewardVideoDelayTimer_Minutes);
    return _lastTimeShowedReward.Get() + coolDown - _timeSystem->CurrentTime();
}

void RewardAdsController::ShowTimeLeft() {
    // A stored moment later than now would stretch the wait beyond one cool-down. It is pulled
    // back to now before the time left is computed again, so the wait is at most the full
    // cool-down.
    if (const DateTime now = _timeSystem->CurrentTime(); _lastTimeShowedReward.Get() > now) {
        _lastTimeShowedReward.Set(now);
    }
    const std::chrono::hh_mm_ss left(TimeLeft());
    _timerText->SetText(fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count()));
    Display(State::CoolingDown);
}

// Sets every object for each state, so no state depends on the one before. The timer's parent is
// on both while loading and while cooling down; the loader and the text tell the two apart.
void RewardAdsController::Display(State state) {
    *IsTimer = state != State::Available;
    _reward->SetActive(state == State::Available);
    _rewardTimerParent->SetActive(state != State::Available);
    _loader->SetActive(state == State::Loading);
    _timerText->GetObject().SetActive(state == State::CoolingDown);
}

void RewardAdsController::ShowReward() {
    // The video can outlast this component, so the callback is bound to it weakly.
    _ads->ShowRewardNoPopup(Placement, Weak(this, [this](bool watched) { OnVideoEnded(watched); }));
}

void RewardAdsController::OnVideoEnded(bool watched) {
    if (!watched) {
        return;
    }
    // With the message present, the gems come only when it calls back; without it nothing would
    // call Grant, so it is called directly.
    if (CanvasGotRewardFromAds::Instance) {
        CanvasGotRewardFromAds::Instance->ShowMessage(Weak(this, [this] { Grant(); }));
    } else {
        Grant();
    }
}

// The cool-down runs from this moment, not from the end of the video. The amount is also worked
// out now, so it follows the subscription as it stands at the grant.
void RewardAdsController::Grant() {
    _lastTimeShowedReward.Set(_timeSystem->CurrentTime());
    _dataHandler->Credit(RewardPerVideo(*_dataHandler->DesignConfig), 0);
}

} // namespace dusk
