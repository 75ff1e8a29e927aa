#include "playerdata/PlayerDataComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterPlayerDataComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
