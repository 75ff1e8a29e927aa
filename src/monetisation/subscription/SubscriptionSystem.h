#pragma once

#include "engine/core/WallClock.h"
#include "engine/data/Asset.h"
#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

namespace dusk {

class SignalBus;
class TimeSystem;
struct DesignConfig;
struct SubscriptionPurchasePack;

/// Decides a subscriber's one-time and daily rewards and announces each as a `SubReward`.
class SubscriptionSystem final : public Component, public IInject {
public:
    /// Injects itself once more, so that it also starts twice: the one-time flag and the running check make that
    /// harmless, and two polls run side by side.
    void Start() override;
    void OnStart() override;

    void OnConfirmSub(SubRewardConfig);
    /// Runs the daily check as soon as the server's time is known.
    void RefreshCheck();
    void DailyRewardCheckForSub();

    /// One period ago when none is stored, or the stored one cannot be read.
    DateTime GetLastTimeReward() const;
    void SetTime(DateTime time) const;
    const SubscriptionPurchasePack& GetSub() const;
    static bool IsSub();

    Asset<DesignConfig> Config;
    /// Whether the daily check and the poll start with the scene.
    bool CheckForSub = false;
    /// Counts minutes in place of days, for trying it out.
    bool UseMinutes = false;

private:
    Routine CheckOnceTimeIsKnown();
    static Routine CheckForUnSub();
    TimeSpan Period() const;

    In<SignalBus> _signalBus;
    In<TimeSystem> _timeSystem;
    RoutineHandle _lastRoutine;

    BOOST_DESCRIBE_CLASS(SubscriptionSystem, (), (Config, CheckForSub, UseMinutes), (), (_signalBus, _timeSystem))
};

} // namespace dusk
