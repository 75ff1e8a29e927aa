/*
 * Adds `DataHandler` to the component registry that the caller passes in.
 */
#include "playerdata/PlayerDataComponents.h"

#include "engine/scene/Registration.h"
#include "playerdata/DataHandler.h"

namespace dusk {

void RegisterPlayerDataComponents(ComponentRegistry& registry) {
    Register<DataHandler>(registry);
}

} // namespace dusk
