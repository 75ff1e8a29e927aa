/*
 * Sends a free answer once its button wins the claim on the panel, and resets the button when the
 * panel hides.
 */
#include "story/views/DialogButtonView.h"

#include "story/views/DialogAnswerView.h"

namespace dusk {

void DialogButtonView::Show(const Answer& answer, const Asset<Language>& l) {
    AnswerButton::Show(answer, l);
    Bus().UnSub(this, &DialogButtonView::OnHide);
    Bus().Sub(this, &DialogButtonView::OnHide);
}

void DialogButtonView::OnClick() {
    if (Panel().TakeAnswer()) {
        AnimatePress();
        StartRoutine(Press(ShownAnswer().Id));
    }
}

Routine DialogButtonView::HideRoutine() {
    // Waiting a frame keeps the handler from unsubscribing while its signal is being delivered.
    co_await NextFrame();
    Clear();
    Bus().UnSub(this, &DialogButtonView::OnHide);
}

} // namespace dusk
