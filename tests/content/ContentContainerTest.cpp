/*
 * Checks how a content container resolves a saved position, an actor or an asset when part of what
 * is asked for is missing. The fixture installs a sample story, then loads a scene whose container
 * names that story's graph, and the tests query that one container.
 */
#include "content/ContentContainer.h"

#include "support/EngineFixture.h"
#include "support/SampleStory.h"

namespace dusk {
namespace {

class ContentContainerTest : public EngineFixture {
protected:
    ContentContainerTest() {
        InstallStory(*MakeSampleStory(), Packed.Path());
        LoadScene(
            R"([{"name": "Services", "components": {"ContentContainer": {"contentGraph": "stories/fourth/graph"}}}])");
    }

    static ContentContainer& Content() { return Find<ContentContainer>("Services"); }

    TempFolder Packed;
};

TEST_F(ContentContainerTest, IndexesStopAtTheFirstLevelThatDoesNotMatch) {
    // The five numbers are nested levels, outermost first. The first id that does not match leaves
    // its own level and those below at 0, so the missing line also hides an answer that exists. An
    // empty position gives -1 throughout.
    const std::vector<std::tuple<ProgressData, std::string, ContentIndexes>> cases = {
        {{"c1", "c1s1", "c1s1l0"}, "c1s1-paid", {1, 1, 0, 2, 3}},
        {{"c1", "c1s1", "c1s1l2"}, "", {1, 1, 2, 0, 0}},
        {{"c1", "c1s1", "gone"}, "c1s1-paid", {1, 1, 0, 0, 0}},
        {{"c1", "c0s1", "c0s1l1"}, "", {1, 0, 0, 0, 0}},
        {{}, "", {-1, -1, -1, -1, -1}},
    };
    for (const auto& [position, answer, expected] : cases) {
        EXPECT_EQ(Content().GetIndexes(position, answer), expected) << ToJsonText(position);
    }
}

TEST_F(ContentContainerTest, APositionFallsBackButANamedSceneDoesNot) {
    // The known chapter still counts, so an unknown scene resolves to the first line of c1.
    EXPECT_EQ(Content().GetSentence({"c1", "gone", "gone"})->Id, "c1s0l0");
    EXPECT_EQ(Content().GetAnswer({}, "c0s0-paid")->AmountDiamodsToOpen, 3);
    EXPECT_FALSE(Content().GetScene("c1", "gone"));
    EXPECT_EQ(Content().GetActor("stranger").ViewBundleId(PrefabVariantType::afro), "mira-afro");
    EXPECT_EQ(Content().GetActor("kai").ViewBundleId(PrefabVariantType::afro), "kai");
}

TEST_F(ContentContainerTest, WithoutABundleCacheThereAreNoAssets) {
    EXPECT_FALSE(Content().GetEnvPrefab("hall"));
    EXPECT_FALSE(Content().GetAudioClip("waltz"));
    EXPECT_NO_THROW(Content().UnLoadActor("mira"));
}

} // namespace
} // namespace dusk
