/*
 * Checks which bundles are listed for downloading a chapter and for a whole story, using a small
 * sample story whose names differ in case, repeat or are empty. The two lists follow different
 * rules: a chapter's is in lower case and holds one look of the heroine, while a story's keeps
 * names as written and holds both looks.
 */
#include "story/routing/BundleLists.h"

#include "content/cast/AllActors.h"
#include "content/model/ContentGraph.h"
#include "support/EngineFixture.h"
#include "support/SampleStory.h"

#include <gmock/gmock.h>

namespace dusk {
namespace {

using testing::ElementsAre;

class BundleListsTest : public EngineFixture {
protected:
    BundleListsTest() {
        // "Pier" and "pier" are one bundle once the case is dropped and two while it is kept. The
        // empty names must add nothing to a list.
        Stage(0, 0, "Pier", "waltz");
        Stage(0, 1, "pier", "");
        Stage(1, 0, "tower", "waltz");
        Stage(1, 1, "", "");
        Line(0, 0, 0).ActorId = "kai";
        Line(0, 0, 0).ExtraSoundId = "Bell";
    }

    SceneDialog& SceneOf(int chapter, int scene) const { return Story->Chapters()[chapter].SceneDialogs()[scene]; }
    Sentence& Line(int chapter, int scene, int line) const { return SceneOf(chapter, scene).Sentences()[line]; }

    void Stage(int chapter, int scene, std::string environment, std::string music) const {
        SceneOf(chapter, scene).EnvironmentPrefabId = std::move(environment);
        SceneOf(chapter, scene).BackgroundMusicId = std::move(music);
    }

    std::vector<std::string> List(int chapter, PrefabVariantType look) const {
        return ListChapterBundles(*Story, Story->Chapters()[chapter], look);
    }

    // The pointer is const but the story behind it is not, which is why the const helpers above
    // can hand out references for editing.
    const std::shared_ptr<ContentGraph> Story = MakeSampleStory(2, 2, 1);
};

TEST_F(BundleListsTest, AChapterListsEachBundleOnceInOrderOfUseAndInTheChosenLook) {
    // The first scene gives its environment, music, speaker and sound in that order. The second
    // adds no scenery, since its "pier" is a repeat and its music is empty, so the heroine in the
    // afro look comes last.
    EXPECT_THAT(List(0, PrefabVariantType::afro), ElementsAre("common/common", "fourth/pier", "fourth/waltz",
                                                              "fourth/kai", "fourth/bell", "fourth/mira-afro"));
}

TEST_F(BundleListsTest, TheHeroineIsListedEvenWhereSheNeverSpeaks) {
    // With both lines of the chapter given to kai, no line asks for the heroine, yet her bundle
    // still closes the list.
    Line(1, 0, 0).ActorId = Line(1, 1, 0).ActorId = "kai";
    EXPECT_THAT(List(1, PrefabVariantType::white),
                ElementsAre("common/common", "fourth/tower", "fourth/waltz", "fourth/kai", "fourth/mira"));
}

TEST_F(BundleListsTest, AWholeStoryListsEveryLookWithNamesAsAuthored) {
    // Kai has no entry of his own here, unlike in a chapter's list, and the "waltz" used by both
    // chapters appears once.
    EXPECT_THAT(ListStoryBundles(*Story),
                ElementsAre("fourth/actors", "fourth/Pier", "fourth/waltz", "fourth/Bell", "fourth/pier", "fourth/mira",
                            "fourth/mira-afro", "fourth/tower"));
}

} // namespace
} // namespace dusk
