/*
 * Keeps the current level and the highest one reached in the preferences and loads scenes by them.
 * Reloading and moving on both end in InternalReload, which corrects the stored values before it
 * loads.
 */
#include "framework/extras/progress/SceneProgression.h"

#include "engine/io/Preferences.h"
#include "engine/scene/SceneManager.h"

namespace dusk {

namespace {

constexpr std::string_view CurrentSceneKey = "CurrentScene";
constexpr std::string_view TotalOpenScenesKey = "TotalOpenScenes";
constexpr int FirstLevel = 1;

} // namespace

int SceneProgression::CurrentScene() {
    return Prefs().GetInt(CurrentSceneKey, FirstLevel);
}

void SceneProgression::SetCurrentScene(int index) {
    Prefs().SetInt(CurrentSceneKey, index);
}

int SceneProgression::TotalOpenScenes() {
    return Prefs().GetInt(TotalOpenScenesKey, FirstLevel);
}

void SceneProgression::SetTotalOpenScenes(int index) {
    Prefs().SetInt(TotalOpenScenesKey, index);
}

void SceneProgression::LoadNextScene() {
    // Counts from the active scene, not from the stored one.
    SetCurrentScene(Scenes().Active().Index + 1);
    InternalReload();
}

void SceneProgression::InternalReload() {
    // With 5 scenes, index 5 is stored back as 4.
    if (CurrentScene() >= Scenes().Count()) {
        SetCurrentScene(Scenes().Count() - 1);
    }
    if (TotalOpenScenes() < CurrentScene()) {
        SetTotalOpenScenes(CurrentScene());
    }
    Scenes().Load(CurrentScene());
}

} // namespace dusk
