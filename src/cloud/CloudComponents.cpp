/*
 * Registers the cloud folder's two scene components, the token renewal canvas and the time system.
 */
#include "cloud/CloudComponents.h"

#include "cloud/signin/CanvasUpdateToken.h"
#include "cloud/time/TimeSystem.h"
#include "engine/scene/Registration.h"

namespace dusk {

void RegisterCloudComponents(ComponentRegistry& registry) {
    Register<CanvasUpdateToken, TimeSystem>(registry);
}

} // namespace dusk
