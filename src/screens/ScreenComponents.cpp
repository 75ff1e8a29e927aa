/*
 * Makes the components of the look, menu and settings screens known to the registry it is given,
 * one call for each group of screens.
 */
#include "screens/ScreenComponents.h"

#include "content/cast/AllActors.h"
#include "content/configs/MainMenuStoryConfig.h"
#include "content/model/ContentGraph.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/signals/SignalBus.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "playerdata/DataHandler.h"
#include "screens/look/PlayerPreferenceView.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/MenuStoryView.h"
#include "screens/menu/ScrollHandler.h"
#include "screens/menu/StoryUiItem.h"
#include "screens/settings/QuickSettings.h"
#include "screens/settings/Settings.h"

namespace dusk {

void RegisterScreenComponents(ComponentRegistry& registry) {
    Register<PlayerPreferenceView>(registry);
    // `MainMenu.h` only forward-declares the audio, canvas, story and scroll types that its fields
    // refer to, so their own headers are included above as well.
    Register<MainMenu, MenuStoryView, ScrollHandler, StoryUiItem>(registry);
    Register<Settings, QuickSettings>(registry);
}

} // namespace dusk
