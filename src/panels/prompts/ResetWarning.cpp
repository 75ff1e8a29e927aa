/*
 * Fades a question in and passes the answer, yes or no, to the callback of the latest showing.
 */
#include "panels/prompts/ResetWarning.h"

#include "panels/FadeIn.h"

namespace dusk {

void ResetWarning::OnInit() {
    _root->SetActive(false);
    Instance = this;
    _canvasGroup->SetAlpha(0);
}

void ResetWarning::Show(std::function<void(bool)> callBack) {
    _callBack = std::move(callBack);
    _root->SetActive(true);
    FadeIn(*_canvasGroup, PromptFadeSeconds);
}

void ResetWarning::Answer(bool isConfirmed) {
    // Hidden first, so a question asked again by the callback stays visible.
    _root->SetActive(false);
    CallOnce(_callBack, isConfirmed);
}

} // namespace dusk
