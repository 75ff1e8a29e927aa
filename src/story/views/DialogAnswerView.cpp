/*
 * Deals a sentence's answers out to the buttons of a panel, or waits for a tap when there are
 * none. `SetAnswers` prepares the panel anew for each sentence, and `OnHide` fades it out once a
 * button has announced its press. Both ways end in an `OnPressAnswerSignal`, which carries no id
 * after a tap.
 */
#include "story/views/DialogAnswerView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "framework/injection/MonoDI.h"
#include "framework/ui/UiHelper.h"
#include "panels/FadeIn.h"
#include "panels/popups/PopupHandler.h"
#include "story/views/DialogButtonView.h"
#include "story/views/DialogButtonViewPaid.h"

namespace dusk {
namespace {

// Used both for the delay of the fade and for ignoring presses, so the panel takes none until it
// begins to appear.
constexpr float AppearDelay = 0.4f;
constexpr float FadeTime = 0.3f;
constexpr float TapGuard = 0.2f;

SignalBus& Bus() {
    return MonoDI::Instance->SignalBus();
}

bool IsTapToContinue() {
    // A release counts only if nothing else has taken it, it is not over the UI and no popup is
    // open. Without a popup handler, no popup is assumed.
    return Pointer().WasReleased() && !Pointer().IsReleaseTaken() && !UiHelper::IsOnUi() &&
           !(PopupHandler::Instance && PopupHandler::Instance->IsPopup());
}

template <class ButtonView>
std::vector<AnswerButton*> HideButtons(const GameObject& panel) {
    // Buttons hidden for an earlier sentence must be found again, hence the inactive ones too.
    const auto buttons = panel.GetComponentsInChildren<ButtonView>(Search::IncludeInactive);
    for (const AnswerButton* button : buttons) {
        button->GetObject().SetActive(false);
    }
    return {buttons.begin(), buttons.end()};
}

} // namespace

void DialogAnswerView::SetAnswers(const Sentence& data, const Asset<Language>& l) {
    // Unsubscribing first keeps repeated calls from adding a second subscription.
    Bus().UnSub(this, &DialogAnswerView::OnHide);
    Bus().Sub(this, &DialogAnswerView::OnHide);
    _isAnswered = false;

    const auto freeButtons = HideButtons<DialogButtonView>(GetObject());
    const auto paidButtons = HideButtons<DialogButtonViewPaid>(GetObject());
    Bus().Fire(IsPresentPaidItem{false});

    std::size_t position = 0;
    for (const Answer& answer : data.Answers()) {
        const bool isPaid = answer.AmountDiamodsToOpen > 0;
        if (isPaid) {
            Bus().Fire(IsPresentPaidItem{true});
        }
        // The position counts free and paid answers together. For free, paid, free, the answers go
        // to free button 0, paid button 1 and free button 2. An answer whose position has no
        // button is not shown.
        if (const auto& buttons = isPaid ? paidButtons : freeButtons; position < buttons.size()) {
            buttons[position]->Show(answer, l);
        }
        ++position;
    }
    SetCheckForInput(data.Answers().IsEmpty());
}

void DialogAnswerView::OnEnable() {
    Group().KillTweens();
    Group().SetAlpha(0);
    Group().FadeTo(1, FadeTime).SetDelay(AppearDelay);
    StartRoutine(IgnorePressesFor(&Group(), AppearDelay));
    SetCheckForInput(_checkForInput);
}

void DialogAnswerView::OnDestroy() {
    // `Bus` goes through the instance, which may already be gone at shutdown.
    if (MonoDI::Instance) {
        Bus().UnSub(this, &DialogAnswerView::OnHide);
    }
}

void DialogAnswerView::OnHide(OnHideDialogSignal) {
    Bus().Fire(IsPresentPaidItem{false});
    SetCheckForInput(false);
    Group().KillTweens();
    Group().SetAlpha(1);
    Group().FadeTo(0, FadeTime);
}

CanvasGroup& DialogAnswerView::Group() const {
    return *GetObject().GetComponent<CanvasGroup>();
}

void DialogAnswerView::SetCheckForInput(bool isWaiting) {
    _checkForInput = isWaiting;
    if (_tapHint) {
        _tapHint->SetActive(isWaiting);
    }
    // Ends the former wait first, so that one tap cannot continue twice.
    _tapWait.Stop();
    if (isWaiting) {
        _tapWait = StartRoutine(WaitForTapRoutine());
    }
}

Routine DialogAnswerView::WaitForTapRoutine() {
    co_await Seconds(TapGuard);
    co_await Until(IsTapToContinue);
    // Before the signal, since a handler may set up the next sentence at once, and its new wait
    // must not be cancelled here.
    SetCheckForInput(false);
    Bus().Fire(OnPressAnswerSignal{});
}

} // namespace dusk
