#include "panels/PanelComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterPanelComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
