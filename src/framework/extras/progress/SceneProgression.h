#pragma once

#include "framework/injection/Inject.h"

namespace dusk {

/// Treats the scenes as levels, in index order, and keeps the player's place among them in the preferences.
class SceneProgression final : public Component, public IInject {
public:
    /// The index of the scene to load.
    static int CurrentScene();
    static void SetCurrentScene(int index);
    /// The highest index reached.
    static int TotalOpenScenes();
    static void SetTotalOpenScenes(int index);

    void ReloadScene() { InternalReload(); }
    /// Moves on from the active scene. The last scene is followed by itself.
    void LoadNextScene();
    void InternalReload();

private:
    BOOST_DESCRIBE_CLASS(SceneProgression, (), (ReloadScene, LoadNextScene, InternalReload), (), ())
};

} // namespace dusk
