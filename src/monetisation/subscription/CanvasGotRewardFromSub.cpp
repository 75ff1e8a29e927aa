/*
 * Subscription rewards are parked in the save when they arrive, shown one at a time, and credited
 * when their notice is done. _list mirrors the parked list, and its front is the reward on show.
 * Disabling the canvas credits whatever is left without a notice.
 */
#include "monetisation/subscription/CanvasGotRewardFromSub.h"

#include "framework/signals/SignalBus.h"
#include "monetisation/rewards/SavedList.h"
#include "monetisation/subscription/CanvasGotRewardFromSubView.h"
#include "playerdata/DataHandler.h"

namespace dusk {

BOOST_DESCRIBE_STRUCT(SubReward, (), (OneTime, HardCurrencyAmount, SecondCurrencyAmount))

namespace {

constexpr float PauseBeforeNotice = 1;
constexpr SavedList<SubReward> Parked(SaveKeys::ParkedSubRewards);

} // namespace

void CanvasGotRewardFromSub::OnStart() {
    Instance = this;
    _signal->Sub(this, &CanvasGotRewardFromSub::OnGetReward);
    _list = Parked.Read();
    StartShowing();
}

void CanvasGotRewardFromSub::OnEnable() {
    // The first OnEnable comes before OnStart, when the list is not loaded yet; only a later one
    // restarts the routine.
    if (Instance == this) {
        StartShowing();
    }
}

void CanvasGotRewardFromSub::OnDisable() {
    // The routine and both views are stopped first, so no notice can open or report back while the
    // list is emptied.
    _showRoutine.Stop();
    _rootDaily->Withdraw();
    _rootOneTime->Withdraw();
    while (!_list.empty()) {
        CreditFirst();
    }
}

void CanvasGotRewardFromSub::OnGetReward(SubReward reward) {
    // A login since the scene began may have brought another save, with rewards of its own.
    _list = Parked.Read();
    _list.push_back(reward);
    Parked.Write(_list);
}

void CanvasGotRewardFromSub::StartShowing() {
    _showRoutine.Stop();
    _showRoutine = StartRoutine(ShowInTurn());
}

Routine CanvasGotRewardFromSub::ShowInTurn() {
    while (true) {
        co_await While([this] { return _list.empty(); });
        co_await Seconds(PauseBeforeNotice);
        Show(_list.front());
        // Holds the next notice until CreditFirst has removed this reward from the front.
        co_await While([this] { return _isShowing; });
    }
}

void CanvasGotRewardFromSub::Show(const SubReward& reward) {
    _isShowing = true;
    (reward.OneTime ? _rootOneTime : _rootDaily)->ShowView(reward, Weak(this, [this] { CreditFirst(); }));
}

void CanvasGotRewardFromSub::CreditFirst() {
    _isShowing = false;
    const SubReward reward = _list.at(0);
    _list.erase(_list.begin());
    // The shortened list is written before the credit, so a save made with the goods no longer
    // holds the reward as owed.
    Parked.Write(_list);
    _dataHandler->Credit(reward.HardCurrencyAmount, reward.SecondCurrencyAmount);
}

} // namespace dusk
