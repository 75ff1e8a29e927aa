/*
 * Tests how the progression picks the next scene and what it remembers. Four entries share one
 * scene file, so only the index tells them apart, and each step returns the active index together
 * with the two stored ones.
 */
#include "framework/extras/progress/SceneProgression.h"

#include "engine/data/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

class Levels : public EngineFixture {
protected:
    Levels() {
        std::filesystem::create_directory(Data / "scenes");
        WriteFileAtomically(Data / "scenes/index.json", R"(["Level", "Level", "Level", "Level"])");
        // Both files must exist before the folder is provided and scene 0 is loaded from it.
        WriteFileAtomically(Data / "scenes/Level.json", R"({"name": "", "children": [{"name": "Levels", "components": {
            "SceneProgression": {}, "CaptureScreenShot": {}, "ChangePivot": {}, "TestCompression": {},
            "FPSDisplay": {"deltaTime": 0.5}}}]})");
        Provide<ResourceFolder>(Data.Path());
        Scenes().Load(0);
        Step();
    }

    /// The active, the stored and the highest index once the operation has taken effect.
    std::tuple<int, int, int> After(void (SceneProgression::*operation)()) {
        const Ref<SceneProgression> progression = &Find<SceneProgression>("Levels");
        std::invoke(operation, *progression);
        Step();
        // The object of the old scene must be gone. On the last scene the index stays 3, so this
        // alone proves that a load took place.
        EXPECT_FALSE(progression) << "no scene was loaded";
        return {Scenes().Active().Index, Prefs().GetInt("CurrentScene", 1), Prefs().GetInt("TotalOpenScenes", 1)};
    }
};

TEST_F(Levels, AdvanceToTheLastSceneAndRememberTheHighest) {
    // Scene 0 is active here, yet the reload ends in scene 1.
    EXPECT_EQ(After(&SceneProgression::ReloadScene), std::tuple(1, 1, 1));
    EXPECT_EQ(After(&SceneProgression::LoadNextScene), std::tuple(2, 2, 2));
    EXPECT_EQ(After(&SceneProgression::LoadNextScene), std::tuple(3, 3, 3));
    EXPECT_EQ(After(&SceneProgression::LoadNextScene), std::tuple(3, 3, 3));

    Scenes().Load(0);
    Step();
    // The step counts from the active scene 0 and not from the stored 3, while the highest index
    // does not fall.
    EXPECT_EQ(After(&SceneProgression::LoadNextScene), std::tuple(1, 1, 3));
}

} // namespace
} // namespace dusk
