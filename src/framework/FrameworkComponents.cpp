#include "framework/FrameworkComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
