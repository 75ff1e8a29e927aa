/*
 * Shows an answer's price and, on a claimed click, either sends the answer like a free one or
 * takes the unpaid route, which keeps the panel open.
 */
#include "story/views/DialogButtonViewPaid.h"

#include "engine/ui/Image.h"
#include "story/views/DialogAnswerView.h"

namespace dusk {

void DialogButtonViewPaid::Show(const Answer& answer, const Asset<Language>& l) {
    AnswerButton::Show(answer, l);
    _amount->SetText(std::to_string(Price()));
}

void DialogButtonViewPaid::OnClick() {
    if (!Panel().TakeAnswer()) {
        return;
    }
    AnimatePress();
    const int price = Price();
    // A balance equal to the price is enough: 10 against 10 goes on to `Press`, 9 does not.
    if (_dataHandler->HardCurrency() < price) {
        StartRoutine(PressUnpaid(ShownAnswer().Id));
        return;
    }
    // Before the report, so that a failure of that does not cost the player the answer.
    StartRoutine(Press(ShownAnswer().Id));
    if (price > 0) {
        _analyticsHandler->SendOpenAnswer(ShownAnswer());
    }
}

int DialogButtonViewPaid::Price() const {
    return _dataHandler->WasOpenAnswer(ShownAnswer().Id) ? 0 : ShownAnswer().AmountDiamodsToOpen;
}

Routine DialogButtonViewPaid::PressUnpaid(std::string answerId) {
    co_await Seconds(PressAnimation);
    Face().ColorTo(Color::White(), FlashTime);
    // The claim is given back before the signal, so the buttons work again whatever its handlers
    // do.
    Panel().ReturnAnswer();
    Bus().Fire(OnPressAnswerSignal{std::move(answerId)});
}

} // namespace dusk
