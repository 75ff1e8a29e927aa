/*
 * Touches the panel only when the wanted state differs from the remembered one.
 */
#include "panels/blockers/CanvasWaitForLoad.h"

namespace dusk {

void CanvasWaitForLoad::SetShown(bool isShown) {
    if (std::exchange(_isShown, isShown) != isShown) {
        _root->SetActive(isShown);
    }
}

} // namespace dusk
