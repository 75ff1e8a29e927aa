#include "screens/ScreenComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterScreenComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
