/*
 * Checks which asset bundle ids a story yields and in what order, for the whole graph and for a
 * look-ahead from a reading position. The fixture gives the sample story's three scenes different
 * prefabs but the same music, so repeats and the order of first use show up in the results. The
 * look-ahead tests then vary the start, the budget and the links between scenes.
 */
#include "content/extras/AssetBundleUtils.h"

#include "support/SampleStory.h"

#include <gmock/gmock.h>

namespace dusk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AssetBundleUtilsTest : public testing::Test {
protected:
    AssetBundleUtilsTest() {
        for (SceneDialog& scene : Story->Chapters()[0].SceneDialogs()) {
            // The first scene becomes "view-c0s0", a new id for each scene, while "waltz" comes up
            // in all three and must still be listed once.
            scene.EnvironmentPrefabId = "view-" + scene.Id;
            scene.BackgroundMusicId = "waltz";
        }
        Scene(2).Sentences()[1].ExtraSoundId = "bell";
        // The expected lists hold no bundle for "stranger".
        Scene(2).Sentences()[1].ActorId = "stranger";
    }

    SceneDialog& Scene(int position) const { return Story->Chapters()[0].SceneDialogs()[position]; }

    std::shared_ptr<ContentGraph> Story = MakeSampleStory(1, 3, 3);
    const StoryPreferences Afro{PrefabVariantType::afro};
};

TEST_F(AssetBundleUtilsTest, AllIdsComeOnceInOrderOfFirstUse) {
    EXPECT_THAT(AssetBundleUtils::FindAllIds(*Story),
                ElementsAre("fourth/actors", "fourth/view-c0s0", "fourth/waltz", "fourth/mira", "fourth/mira-afro",
                            "fourth/", "fourth/view-c0s1", "fourth/view-c0s2", "fourth/bell"));
}

TEST_F(AssetBundleUtilsTest, TheLookAheadStopsWithItsBudget) {
    // The budget is 1, yet the sentence at the start still gives its "bell" along with the scene's
    // own bundles.
    EXPECT_THAT(AssetBundleUtils::FindIds(Story.get(), {"c0", "c0s2", "c0s2l1"}, Afro, 1),
                ElementsAre("common/common", "fourth/mira-afro", "fourth/view-c0s2", "fourth/waltz", "fourth/bell"));
    // Without a start the search begins at the first scene; a budget of 3 does not reach
    // "view-c0s1".
    EXPECT_THAT(AssetBundleUtils::FindIds(Story.get(), {}, Afro, 3, {{PrefabVariantType::white}}),
                ElementsAre("common/common", "fourth/view-c0s0", "fourth/waltz"));
    // Without a story the common bundle is still asked for.
    EXPECT_THAT(AssetBundleUtils::FindIds(nullptr, {}, Afro, 1), ElementsAre("common/common"));
}

TEST_F(AssetBundleUtilsTest, TheLookAheadFollowsAnswersAndEndsOnACircle) {
    // The answer set below leads from c0s2 back to c0s1. The budget of 100 exceeds the story's
    // nine sentences, so it is not what keeps the search short.
    Scene(1).MoveToNextChapter = Scene(2).MoveToNextChapter = true;
    Answer& back = Scene(2).Sentences()[0].Answers()[0];
    back.MoveToNextScene = true;
    back.NextScene = "c0s1";

    EXPECT_THAT(AssetBundleUtils::FindIds(Story.get(), {"c0", "c0s2", ""}, Afro, 100),
                testing::AllOf(Contains("fourth/view-c0s1").Times(1), Not(Contains("fourth/view-c0s0"))));
}

} // namespace
} // namespace dusk
