/*
 * Adds the framework's own component types to the given registry, then has the extras add theirs
 * to the same one.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/Registration.h"
#include "framework/extras/ExtraComponents.h"
#include "framework/injection/MonoDI.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "framework/ui/SettingsHandler.h"
#include "framework/ui/StateEnabler.h"

namespace dusk {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    Register<MonoDI, WaitRoutineSystem, StateEnabler, SettingsHandler>(registry);
    RegisterExtraComponents(registry);
}

} // namespace dusk
