/*
 * Hands one registry to each folder's own registration function in turn.
 */
#include "app/GameComponents.h"

#include "cloud/CloudComponents.h"
#include "content/ContentComponents.h"
#include "framework/FrameworkComponents.h"
#include "monetisation/MonetisationComponents.h"
#include "panels/PanelComponents.h"
#include "playerdata/PlayerDataComponents.h"
#include "sandbox/SandboxComponents.h"
#include "screens/ScreenComponents.h"
#include "story/StoryComponents.h"

namespace dusk {

// Both constructors of Game call this before they load their first scene. A new folder of
// components needs its call here, or scenes and prefabs cannot name what it holds.
void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterFrameworkComponents(registry);
    RegisterPanelComponents(registry);
    RegisterContentComponents(registry);
    RegisterPlayerDataComponents(registry);
    RegisterCloudComponents(registry);
    RegisterMonetisationComponents(registry);
    RegisterStoryComponents(registry);
    RegisterScreenComponents(registry);
    RegisterSandboxComponents(registry);
}

} // namespace dusk
