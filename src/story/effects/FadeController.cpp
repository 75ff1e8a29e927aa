/*
 * Answers a fade signal by dropping the fade in progress and starting again from a clear screen.
 */
#include "story/effects/FadeController.h"

namespace dusk {

void FadeController::OnPressAnswer(OnFadeSignal) {
    _lastSequence.Kill();
    FadeImage->KillTweens();
    FadeImage->SetAlpha(0);
    _lastSequence.Append(FadeImage->FadeTo(1, FadeDuration / 2).SetEase(Ease::Linear));
    _lastSequence.Append(FadeImage->FadeTo(0, FadeDuration / 2).SetEase(Ease::Linear));
}

} // namespace dusk
