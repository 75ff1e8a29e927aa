#include "sandbox/SandboxComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterSandboxComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
