/*
 * Starts hidden, offers itself through `Instatance`, and quits the game on request.
 */
#include "panels/errors/CanvasErrorDevice.h"

#include "engine/host/Application.h"

namespace dusk {

void CanvasErrorDevice::Awake() {
    _root->SetActive(false);
    Instatance = this;
}

void CanvasErrorDevice::CloseTheApp() {
    App().Quit();
}

} // namespace dusk
