/*
 * Fades a prompt in and holds one callback until its button is pressed.
 */
#include "panels/prompts/CanvasAdsWarning.h"

#include "panels/FadeIn.h"

namespace dusk {

void CanvasAdsWarning::OnInit() {
    _root->SetActive(false);
    Instance = this;
    _canvasGroup->SetAlpha(0);
}

void CanvasAdsWarning::Show(Action callBack) {
    _callBack = std::move(callBack);
    _root->SetActive(true);
    FadeIn(*_canvasGroup, PromptFadeSeconds);
}

void CanvasAdsWarning::OnClick() {
    // Hidden first, so a prompt shown from within the callback stays up.
    _root->SetActive(false);
    CallOnce(_callBack);
}

} // namespace dusk
