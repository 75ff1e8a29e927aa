/*
 * Keeps the notice due in run-wide state, shows it on the present panel or when the next one
 * wakes, and clears it before leaving for the main menu.
 */
#include "panels/errors/CanvasErrorUpdateByDev.h"

#include "panels/Navigation.h"

namespace dusk {

void CanvasErrorUpdateByDev::ForceToShow() {
    *_needToShow = true;
    if (Instance) {
        Instance->ShowMessage();
    }
}

void CanvasErrorUpdateByDev::OnPressOk() {
    *_needToShow = false;
    Navigation().ReturnToMainMenu();
}

void CanvasErrorUpdateByDev::Awake() {
    Instance = this;
    if (*_needToShow) {
        ShowMessage();
    }
}

} // namespace dusk
