#include "engine/EngineComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterEngineComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
