/*
 * Passes the answer on first and hides the panel afterwards.
 */
#include "panels/prompts/CanvasWarningUserExists.h"

namespace dusk {

void CanvasWarningUserExists::Answer(bool isConfirmed) {
    CallOnce(_confirmCallback, isConfirmed);
    _root->SetActive(false);
}

} // namespace dusk
