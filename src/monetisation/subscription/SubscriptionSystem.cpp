/*
 * Announces the one-time reward when a subscription is confirmed, and daily rewards for the
 * periods that have passed since the last one. Scene start and confirmation both go through
 * `RefreshCheck`, whose routine waits for the server's time, works out the amounts, fires a
 * `SubReward` and stores the new reward time. A separate poll watches for a change in the
 * subscription itself. The granted flag and the last reward time lie in the save under keys that
 * end in the pack's ID.
 */
#include "monetisation/subscription/SubscriptionSystem.h"

#include "cloud/time/TimeSystem.h"
#include "content/configs/DesignConfig.h"
#include "engine/core/DateTimeText.h"
#include "framework/injection/MonoDI.h"
#include "framework/signals/SignalBus.h"
#include "monetisation/store/PurchaseSystem.h"
#include "playerdata/DataBaseProxy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dusk {
namespace {

constexpr const char* OneTimeGrantedPrefix = "IS_CHECKING_SUB_";
constexpr const char* LastRewardPrefix = "LAST_SUB_REWARD_";
constexpr float PollSeconds = 2;

/// The amount for that many periods, held to what an `int` holds. More periods than that pay no more.
int Times(std::int64_t periods, int amount) {
    // Capping the periods before multiplying keeps the 64-bit product from overflowing. Three
    // periods of 50 give 150, and a negative amount ends as 0.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<std::int64_t>(std::min(periods, most) * amount, 0, most));
}

/// The periods that are over, counted exactly: more than n and up to n + 1 of them make n, so n exactly make n - 1.
std::int64_t WholePeriods(TimeSpan elapsed, TimeSpan period) {
    // With a period of one day, exactly 1 day gives 0, one tick more gives 1, and exactly 2 days
    // still give 1. A stored time that lies ahead of the clock gives 0.
    return elapsed > TimeSpan::zero() ? (elapsed - TimeSpan(1)) / period : 0;
}

} // namespace

void SubscriptionSystem::Start() {
    MonoDI::Instance->FixDependencies({this});
}

void SubscriptionSystem::OnStart() {
    _signalBus->Sub(this, &SubscriptionSystem::OnConfirmSub);
    if (CheckForSub) {
        RefreshCheck();
        StartRoutine(CheckForUnSub());
    }
}

void SubscriptionSystem::OnConfirmSub(SubRewardConfig) {
    DataBaseProxy& save = DataBaseProxy::Instance();
    const SubscriptionPurchasePack& pack = GetSub();
    if (const std::string granted = OneTimeGrantedPrefix + pack.ID; !save.GetBool(granted, false)) {
        _signalBus->Fire(SubReward{true, pack.OneTimeRewardHard, pack.OneTimeRewardSecond});
        save.SetBool(granted, true);
    }
    RefreshCheck();
}

void SubscriptionSystem::RefreshCheck() {
    // A check that is still waiting reads the subscription only after its wait, so it answers this
    // request as well.
    if (!_lastRoutine.IsRunning()) {
        _lastRoutine = StartRoutine(CheckOnceTimeIsKnown());
    }
}

Routine SubscriptionSystem::CheckOnceTimeIsKnown() {
    co_await NextFrame();
    co_await Until([this] { return _timeSystem->IsAvailable(); });
    if (IsSub()) {
        DailyRewardCheckForSub();
    }
}

void SubscriptionSystem::DailyRewardCheckForSub() {
    const DateTime last = GetLastTimeReward();
    const DateTime now = _timeSystem->CurrentTime();
    const std::int64_t periods = WholePeriods(now - last, Period());
    const int hard = Times(periods, GetSub().DailyHardCurrencyReward);
    const int second = Times(periods, GetSub().DailySecondCurrencyReward);
    if (periods <= 0 || hard <= 0 || second <= 0) {
        return;
    }
    // The listener parks the reward in the save without writing it out, so the one `SaveLocal`
    // below keeps the reward and its new time together. Saving between the two could keep one
    // without the other.
    _signalBus->Fire(SubReward{false, hard, second});
    // The next period counts from now, and a remainder is not carried over: after 2.5 days, two
    // days are paid and the half is dropped.
    SetTime(now);
    DataBaseProxy::Instance().SaveLocal();
}

DateTime SubscriptionSystem::GetLastTimeReward() const {
    // Dropping the fraction of a second puts this slightly more than one period back. At
    // 10:00:00.4 the elapsed time is a day and 0.4 seconds, which `WholePeriods` counts as 1.
    const DateTime onePeriodAgo = std::chrono::floor<std::chrono::seconds>(_timeSystem->CurrentTime() - Period());
    return ParseDateTime(DataBaseProxy::Instance().GetString(LastRewardPrefix + GetSub().ID, ""))
        .value_or(onePeriodAgo);
}

void SubscriptionSystem::SetTime(DateTime time) const {
    DataBaseProxy::Instance().SetString(LastRewardPrefix + GetSub().ID, ToSortableText(time));
}

Routine SubscriptionSystem::CheckForUnSub() {
    while (true) {
        co_await Seconds(PollSeconds);
        const bool isSubscribed = IsSub();
        // Only a change since the last recorded state goes further, and recording it below keeps
        // the next round from acting on it again.
        if (isSubscribed == PurchaseSystem::WasSub()) {
            continue;
        }
        if (!isSubscribed) {
            PurchaseSystem::Instance()->RestorePurchases();
        }
        DataBaseProxy::Instance().SetBool(PurchaseSystem::WAS_SUB, isSubscribed);
    }
}

const SubscriptionPurchasePack& SubscriptionSystem::GetSub() const {
    return Config->SubscriptionPurchasePacks.at(0);
}

bool SubscriptionSystem::IsSub() {
    return PurchaseSystem::Instance()->IsSubscription();
}

TimeSpan SubscriptionSystem::Period() const {
    return UseMinutes ? TimeSpan(std::chrono::minutes(1)) : TimeSpan(std::chrono::days(1));
}

} // namespace dusk
