#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

#include <vector>

namespace dusk {

class CanvasGotRewardFromSubView;
class DataHandler;
class SignalBus;

/// Shows the subscription's rewards one at a time, and credits each when it is taken or the scene ends.
///
/// The queue is parked in the save, and a reward leaves it in the save that credits it. So after a kill the notices
/// come back, and none is paid twice.
class CanvasGotRewardFromSub final : public Component, public IInject {
public:
    static inline Ref<CanvasGotRewardFromSub> Instance;

    void OnStart() override;

    /// Parks the reward without saving: its announcer saves, together with the record that it was granted.
    void OnGetReward(SubReward reward);
    /// Whether a reward is on screen or waiting to be.
    bool IsShowing() const { return !_list.empty(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void StartShowing();
    Routine ShowInTurn();
    void Show(const SubReward& reward);
    void CreditFirst();

    In<DataHandler> _dataHandler;
    In<SignalBus> _signal;
    Ref<CanvasGotRewardFromSubView> _rootDaily;
    Ref<CanvasGotRewardFromSubView> _rootOneTime;
    std::vector<SubReward> _list;
    bool _isShowing = false;
    RoutineHandle _showRoutine;

    BOOST_DESCRIBE_CLASS(CanvasGotRewardFromSub, (), (), (), (_dataHandler, _signal, _rootDaily, _rootOneTime))
};

} // namespace dusk
