#pragma once

#include "engine/core/RunContext.h"
#include "framework/injection/Inject.h"
#include "monetisation/rewards/StoredTime.h"

namespace dusk {

class AdsSystem;
class DataHandler;
class Label;
class TimeSystem;
struct DesignConfig;

/// The main menu's button that plays a video for gems and then waits out a cool-down.
class RewardAdsController final : public Component, public IInject {
public:
    /// True while the button counts down or waits for a video.
    static inline RunWide<bool> IsTimer;

    /// The gems that one video earns this player.
    static int RewardPerVideo(const DesignConfig& design);

    void ShowReward();

    void ShowAvailable() { Display(State::Available); }
    void Loading() { Display(State::Loading); }
    void ShowTimeLeft();

private:
    enum class State { Available, Loading, CoolingDown };

    void Update() override;
    void Display(State state);
    TimeSpan TimeLeft();
    void OnVideoEnded(bool watched);
    void Grant();

    Ref<GameObject> _reward;
    Ref<GameObject> _rewardTimerParent;
    Ref<Label> _timerText;
    Ref<GameObject> _loader;
    In<AdsSystem> _ads;
    In<DataHandler> _dataHandler;
    In<TimeSystem> _timeSystem;
    StoredTime _lastTimeShowedReward{"_lastTimeShowedReward"};

    BOOST_DESCRIBE_CLASS(RewardAdsController, (), (ShowReward), (),
                         (_reward, _rewardTimerParent, _timerText, _loader, _ads, _dataHandler, _timeSystem))
};

} // namespace dusk
