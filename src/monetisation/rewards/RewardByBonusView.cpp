/*
 * Shows the granted currency waiting in the player's data and pays it out when taken. At the start
 * it picks the layout that fits the two amounts; taking them moves them from the pending fields to
 * the balance and hides the notice.
 */
#include "monetisation/rewards/RewardByBonusView.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "playerdata/DataHandler.h"

#include <boost/algorithm/string/predicate.hpp>

namespace dusk {
namespace {

void ShowGain(const std::vector<Ref<Label>>& labels, int amount) {
    for (const Ref<Label>& label : labels) {
        label->SetText(fmt::format("+{}", amount));
    }
}

} // namespace

void RewardByBonusView::OnStart() {
    // The match ignores case and accepts a longer name. In other scenes the objects keep the state
    // they were given.
    if (!boost::icontains(Scenes().Active().Name, "mainmenu")) {
        return;
    }
    const int hard = _dataHandler->BonusRewardHardCurrency();
    const int second = _dataHandler->BonusRewardSecondCurrency();
    // At most one of the three layouts is on: 50 and 0 show only the first currency's, with "+50",
    // and two zeros hide the whole view.
    _view->SetActive(hard > 0 || second > 0);
    _both->SetActive(hard > 0 && second > 0);
    _onlyDiamods->SetActive(hard > 0 && second <= 0);
    _onlyKey->SetActive(second > 0 && hard <= 0);
    ShowGain(_hardText, hard);
    ShowGain(_secondText, second);
}

void RewardByBonusView::OnTaken() {
    const int hard = _dataHandler->BonusRewardHardCurrency();
    const int second = _dataHandler->BonusRewardSecondCurrency();
    // The amounts are read first, then cleared before the credit, so that a second call finds
    // zeros and pays nothing more.
    _dataHandler->SetBonusRewardHardCurrency(0);
    _dataHandler->SetBonusRewardSecondCurrency(0);
    _dataHandler->Credit(hard, second);
    _view->SetActive(false);
}

} // namespace dusk
