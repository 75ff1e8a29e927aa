/*
 * Shows the panel exactly while the last check found no reachable network.
 */
#include "panels/errors/CanvasError.h"

#include "engine/host/Device.h"

namespace dusk {

void CanvasError::TryAgain() {
    _root->SetActive(!Device().IsNetworkReachable());
}

} // namespace dusk
