/*
 * Adds to the shared answer button a click that costs nothing and a reset that follows the panel's
 * hide signal.
 */
#pragma once

#include "story/views/AnswerButton.h"

namespace dusk {

/// The button of a free answer.
class DialogButtonView final : public AnswerButton {
public:
    void Show(const Answer& answer, const Asset<Language>& l) override;
    void OnClick();

private:
    void OnHide(OnHideDialogSignal) { StartRoutine(HideRoutine()); }
    Routine HideRoutine();

    BOOST_DESCRIBE_CLASS(DialogButtonView, (AnswerButton), (OnClick), (), ())
};

} // namespace dusk
