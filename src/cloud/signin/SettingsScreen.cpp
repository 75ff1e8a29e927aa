/*
 * Reaches the login buttons through an interface, so callers need not know the concrete screen;
 * the first one found is opened.
 */
#include "cloud/signin/SettingsScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace dusk {

void OpenSettingsScreen() {
    const auto screens = Scenes().FindAll<ISettingsScreen>();
    if (screens.empty()) {
        Log::Warning("The scene {} has no settings screen to open", Scenes().Active().Name);
        return;
    }
    screens.front()->OnOpen();
}

} // namespace dusk
