/*
 * Plays a story's first chapter through the fixture's screens and checks that reading survives two
 * interruptions: a restart, and bundle files cut short on disk. The reader supplies the current
 * position and line, which are noted before the interruption and compared after it. Both tests
 * then read on to the end of the chapter, so a resume that only looks right at first still fails.
 */
#include "content/bundles/AssetBundlePath.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataHandler.h"
#include "support/GameFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

class FirstChapterTest : public GameFixture {
protected:
    StoryReader Reader{*this};
};

TEST_F(FirstChapterTest, ANewPlayerReadsItToTheEndAndARestartLosesNoLine) {
    Reader.BeginAsNewPlayer("Story1", StoryReader::Look::Second);
    EXPECT_TRUE(std::filesystem::exists(AssetBundlePath::GetClientCache("fourth/mira-afro")));

    Reader.ReadLines(12);
    // Position and text are compared separately: the first is the saved progress, the second what
    // the screen shows for it.
    const ProgressData position = StoryReader::Position();
    const std::string line = Reader.UntilLine();
    Reader.RestartIntoStory();
    EXPECT_EQ(StoryReader::Position(), position);
    EXPECT_EQ(Reader.UntilLine(), line);

    Reader.ReadToChapterEnd();
    EXPECT_GT(Reader.Read.size(), 30u);
    // A set drops duplicates, so equal sizes mean that no line repeated, across the restart too.
    EXPECT_EQ(std::set(Reader.Read.begin(), Reader.Read.end()).size(), Reader.Read.size()) << "a line came twice";
    EXPECT_NE(StoryReader::Position().CurrentChapter, position.CurrentChapter);
    EXPECT_GT(DataHandler::RewardHardCurrency(), 0);
}

TEST_F(FirstChapterTest, DamagedDownloadsAreFetchedAgainAndReadingGoesOn) {
    Reader.BeginAsNewPlayer("Story3");
    Reader.ReadLines(3);
    const std::string line = Reader.UntilLine();
    for (const auto& bundle : std::filesystem::directory_iterator(AssetBundlePath::Cache() + "second")) {
        std::filesystem::resize_file(bundle, 100);
    }

    // Loading the active scene again makes the running game meet the shortened files.
    Scenes().Load(Scenes().Active().Index);
    TapWhenReady("DownloadAgain");
    EXPECT_THAT(Logged.TakeErrors(), testing::Not(testing::IsEmpty()));
    UntilScene(SceneName::Loading);
    Reader.UntilStory();
    EXPECT_EQ(Reader.UntilLine(), line);
    Reader.ReadToChapterEnd();
}

} // namespace
} // namespace dusk
