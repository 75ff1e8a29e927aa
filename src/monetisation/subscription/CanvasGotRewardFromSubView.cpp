/*
 * Fills in a reward's amounts, shows the panel and keeps the action that taking it will run;
 * hiding the panel then either runs that action or drops it.
 */
#include "monetisation/subscription/CanvasGotRewardFromSubView.h"

#include "engine/ui/Label.h"

namespace dusk {

void CanvasGotRewardFromSubView::ShowView(const SubReward& reward, Action onTake) {
    _root->SetActive(true);
    if (_hardCurrency) {
        _hardCurrency->SetText(std::to_string(reward.HardCurrencyAmount));
    }
    if (_secondCurrency) {
        _secondCurrency->SetText(std::to_string(reward.SecondCurrencyAmount));
    }
    _onTake = std::move(onTake);
}

void CanvasGotRewardFromSubView::OnTake() {
    _root->SetActive(false);
    CallOnce(_onTake);
}

void CanvasGotRewardFromSubView::Withdraw() {
    _root->SetActive(false);
    _onTake = nullptr;
}

} // namespace dusk
