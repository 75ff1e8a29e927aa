#include "cloud/CloudComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterCloudComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
