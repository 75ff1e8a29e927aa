/*
 * On a fade signal, clears the image, waits for half of FadeController's transition and fades the
 * image in over the other half.
 */
#include "story/effects/FadeImageEffect.h"

#include "story/effects/FadeController.h"

namespace dusk {

void FadeImageEffect::OnInit() {
    FadeImage = GetObject().GetComponent<Image>();
    _signalBus->Sub(this, &FadeImageEffect::OnPressAnswer);
}

void FadeImageEffect::OnPressAnswer(OnFadeSignal) {
    FadeImage->KillTweens();
    FadeImage->SetAlpha(0);
    FadeImage->FadeTo(1, FadeController::HalfFade()).SetDelay(FadeController::HalfFade()).SetEase(Ease::Linear);
}

} // namespace dusk
