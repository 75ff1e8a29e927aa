/*
 * Packs stories into a folder and reads them back through the engine's assets. Install does both
 * steps and returns the graph as the game would find it. The tests compare it with the story it
 * was built from, take files away to see what is read and when, and look up words from several
 * threads.
 */
#include "content/model/StoryFiles.h"

#include "support/EngineFixture.h"
#include "support/SampleStory.h"

#include <thread>

namespace dusk {
namespace {

class StoryFilesTest : public EngineFixture {
protected:
    ContentGraph& Install(const ContentGraph& story) {
        InstallStory(story, Packed.Path());
        return *FindAsset<ContentGraph>(GraphConfigName("Fourth"));
    }

    TempFolder Packed;
};

TEST_F(StoryFilesTest, APackedStoryReadsBackAsItWasBuilt) {
    const auto built = MakeSampleStory(3, 2, 40);
    // The changes from here on put zero, empty and unusual values into the story, and a chapter
    // without scenes, so that a field lost or reset on the way shows up below.
    built->Chapters()[0].EndChapter_amount = 0;
    built->Chapters()[1].SceneDialogs()[1].ActorsPointAccumulator = {true,
                                                                     {{"kai", 0, {"c1", "c1s0", ""}, false, 0.5f}}};
    Sentence& line = built->Chapters()[2].SceneDialogs()[0].Sentences()[7];
    line.PopupTextId.clear();
    line.UnlockDressIds = {"gown"};
    line.ActorPosition = ActorPosition::Center;
    built->AddNewChapter("without-scenes");

    const ContentGraph& read = Install(*built);

    EXPECT_EQ(ToJson(read.Chapters()), ToJson(built->Chapters()));
    EXPECT_EQ(ToConfigFiles(read), ToConfigFiles(*built));
}

TEST_F(StoryFilesTest, OnlyWhatIsAskedForIsRead) {
    ContentGraph& story = Install(*MakeSampleStory(2, 2, 3));
    // Folder and file numbers start at one: chapter-2 is c1, and scene-2.json is c0s1. Whatever is
    // asked next must be answered without them.
    std::filesystem::remove_all(Packed / "configs/stories/fourth/chapter-2");
    std::filesystem::remove(Packed / "configs/stories/fourth/chapter-1/scene-2.json");

    EXPECT_TRUE(story.FindChapter("c1")->IsLast);
    EXPECT_TRUE(story.FindChapter("c0")->FindSceneDialog("c0s1")->IsLast);
    EXPECT_TRUE(story.FindChapter("c0")->GetFirst()->FindSentence("c0s0l2", "1")->IsLast);
    // The ids of c1 are still listed although its folder is gone, so finding them must not open
    // the scenes.
    EXPECT_THAT(story.PaidAnswerIds(), testing::ElementsAre("c0s0-paid", "c0s1-paid", "c1s0-paid", "c1s1-paid"));

    // A lost file must never pass for an empty scene, into which the fallback would put a blank line.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second attempt shows that the first failure left no empty scene behind to be taken
        // for a loaded one.
        EXPECT_THROW(story.FindChapter("c0")->FindSceneDialog("c0s1")->FindSentence("", "1"), DataError);
    }
}

TEST_F(StoryFilesTest, PagedWordsAreFoundFromManyThreadsAtOnce) {
    const ContentGraph& story = Install(*MakeSampleStory(1, 1, 500));
    const std::shared_ptr<Language> words = story.GetGamePlayLanguage().Shared();

    // These threads join when the vector is destroyed at the end of the test, so the checks after
    // the loop may run while they are still reading.
    std::vector<std::jthread> readers(4);
    for (std::jthread& reader : readers) {
        reader = std::jthread([words] {
            for (int line = 0; line < 500; ++line) {
                const std::string id = "c0s0l" + std::to_string(line);
                EXPECT_EQ(words->GetText(id), "EN " + id);
            }
        });
    }
    // An unknown id reads as "...", so HasText is the way to tell whether a text exists.
    EXPECT_EQ(words->GetText("unknown"), "...");
    EXPECT_FALSE(words->HasText("unknown"));

    PlayerLanguage::Set("ES");
    // The story has no Spanish words, and the result is an empty reference, not another language.
    EXPECT_FALSE(story.GetGamePlayLanguage());
}

} // namespace
} // namespace dusk
