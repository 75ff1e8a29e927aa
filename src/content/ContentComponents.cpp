#include "content/ContentComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterContentComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
