/*
 * Sends the launched game between menu and stories, by a tap or by direct calls to
 * SceneTransition, and checks the route taken. After a request the game runs on until an awaited
 * scene, while the scenes passed, the picture shown or the logged bundle paths tell which way it
 * went.
 */
#include "support/RoutingFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;

class SceneTransitionTest : public RoutingFixture {
protected:
    SceneTransitionTest() { LaunchToFirstChoice(); }
};

TEST_F(SceneTransitionTest, AStoryWithoutLooksGoesStraightThroughTheLoadingScene) {
    Tap("Story3");
    EXPECT_EQ(ActiveScene(), SceneName::Loading);
    Step();
    EXPECT_TRUE(IsShown("Picture2"));
    UntilScene("Story2");
    EXPECT_EQ(DataHandler::RuntimeStoryId(), "Second");
}

TEST_F(SceneTransitionTest, TheLookIsAskedForOnlyWhileNoneIsStored) {
    for (const auto& [id, scene] : {std::pair{"Fourth", "Story4"}, {"CurrentProgressData", "Story1"}}) {
        SceneTransition::LoadStory(Story(id));
        EXPECT_THAT(ScenesUntil(SceneName::LookChoice), ElementsAre(SceneName::LookChoice));
        // Even an empty preference counts as stored: the same story, loaded again, now passes
        // through Loading and no longer stops at LookChoice.
        DataHandler::SetStoryPreference(id, {});
        SceneTransition::LoadStory(Story(id));
        EXPECT_THAT(ScenesUntil(scene), ElementsAre(SceneName::Loading, scene));
    }
}

TEST_F(SceneTransitionTest, LeavingAStoryFetchesOnlyTheSharedBundleBehindItsPicture) {
    SceneTransition::LeaveStory(4);
    Step(2);
    EXPECT_TRUE(IsShown("Picture5"));
    EXPECT_THAT(ScenesUntil(SceneName::MainMenu), ElementsAre(SceneName::MainMenu));
    EXPECT_EQ(SceneTransition::Total(), 1);
}

TEST_F(SceneTransitionTest, AnUnlistedStoryLeadsToTheMenuAndTheDefaultFlagToTheDefaultStory) {
    const auto unlisted = std::make_shared<ContentGraph>();
    unlisted->StoryId = "Eighth";
    SceneTransition::LoadStory(unlisted);
    EXPECT_THAT(ScenesUntil(SceneName::MainMenu), ElementsAre(SceneName::MainMenu));

    // The final true outweighs the story handed in: Second is passed, yet the log names
    // fourth/lake-pier.
    SceneTransition::LoadScene(1, SceneIndex::MainMenu, Story("Second"), 0, true);
    Until([&] { return Logged.Count("fourth/lake-pier") > 0; });
    // Counted only after the default story's path was logged, so zero cannot merely mean that
    // loading had not begun.
    EXPECT_EQ(Logged.Count("second/"), 0);
}

TEST_F(SceneTransitionTest, AStartUpTransitionGoesOnWhileALoginIsHeld) {
    DataHandler::SetSave("Third", {"chapter", "", ""});
    SceneTransition::StartUp();
    EXPECT_THAT(ScenesUntil(SceneName::MainMenu), ElementsAre(SceneName::MainMenu));
}

} // namespace
} // namespace dusk
