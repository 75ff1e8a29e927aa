#include "panels/prompts/CanvasGDPR.h"

namespace dusk {

void CanvasGDPR::Show(Action onAccept) {
    _onAccept = std::move(onAccept);
    _root->SetActive(true);
}

void CanvasGDPR::Hide() {
    // A copy, since the action may show the panel anew.
    CallIfSet(Action(_onAccept));
}

} // namespace dusk
