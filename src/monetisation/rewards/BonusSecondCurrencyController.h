#pragma once

#include "engine/data/Asset.h"
#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"
#include "monetisation/rewards/StoredTime.h"

#include <optional>

namespace dusk {

class DataHandler;
class SignalBus;
class TimeSystem;
class TimeUI;
struct DesignConfig;

/// Refills the keys, one at a time, while the player has fewer than two, and counts down while they have none.
class BonusSecondCurrencyController final : public Component, public IInject {
public:
    void OnStart() override;

    Asset<dusk::DesignConfig> DesignConfig;

private:
    void Update() override;
    void OnDisable() override { StoreLastFullMoment(); }
    void OnCurrencyChanged(UpdateCurrencySignal signal);

    void FollowWhileFull(DateTime now);
    void StoreLastFullMoment();
    DateTime NextRefill(DateTime now);
    void Refill(DateTime due);

    Ref<TimeUI> _timeUI;
    In<TimeSystem> _timeSystem;
    In<DataHandler> _data;
    In<SignalBus> _signalBus;
    StoredTime _lastReward{"BonusSecondCurrencyController_lastReward"};
    /// The wait begins when the keys stop being full. That moment moves every frame, so it is kept here, off the disk,
    /// until they do.
    std::optional<DateTime> _lastFullMoment;

    BOOST_DESCRIBE_CLASS(BonusSecondCurrencyController, (), (DesignConfig), (),
                         (_timeUI, _timeSystem, _data, _signalBus))
};

} // namespace dusk
