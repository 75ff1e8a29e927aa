#include "engine/io/Files.h"
#include "framework/SceneIndex.h"
#include "support/ReadOnlyFile.h"
#include "support/ShopFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

/// A reader whose device stops keeping the saved game.
class UnwritableSaveTest : public ShopFixture {
protected:
    const std::filesystem::path SaveFile = Data / "preferences.db";

    StoryReader Reader{*this};
};

TEST_F(UnwritableSaveTest, AReadOnlySaveIsToldOnceAndWhatIsReadMeanwhileIsKeptOnceItCanBeWritten) {
    if (!ReadOnlyFile::IsPossible(Data.Path())) {
        GTEST_SKIP() << "this system does not let the test make a file read-only";
    }
    Reader.BeginAsNewPlayer();
    Reader.ReadLines(2);
    Quit();

    ProgressData position;
    {
        const ReadOnlyFile readOnly(SaveFile);
        Reader.RestartIntoStory();
        Until("CloseCannotSave");
        EXPECT_THAT(Logged.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot save")));
        Tap("CloseCannotSave");
        Reader.ReadLines(4);
        SetFocus(false);
        Wait(5);
        SetFocus(true);
        EXPECT_FALSE(IsShown("CloseCannotSave")) << "the player is told once in a run";
        position = StoryReader::Position();
    }
    Wait(5);
    Kill();
    Reader.RestartIntoStory();
    EXPECT_EQ(StoryReader::Position(), position);
    EXPECT_FALSE(IsShown("CloseCannotSave"));
}

// A save that is no database at all keeps nothing, and the player must not be told that what could be read was kept.
TEST_F(UnwritableSaveTest, ADamagedSaveThatWasSetAsideIsToldOnceAndTruly) {
    LaunchToMenu();
    Quit();
    WriteFileAtomically(SaveFile, "This was never a saved game.");
    Launch();
    TapWhenReady("Accept");
    Until("CloseNothingRecovered");
    EXPECT_TRUE(IsShown("\"your progress could not be recovered\""));
    EXPECT_FALSE(IsShown("CloseSetAside"));
    TapWhenReady("CloseNothingRecovered");
    UntilScene(SceneName::SelectStory);
    EXPECT_TRUE(std::filesystem::exists(Data / "preferences.db.damaged-1"));
    Scenes().Load(SceneName::SelectStory);
    Wait(1);
    EXPECT_FALSE(IsShown("CloseNothingRecovered"));
    Quit();
    Launch();
    Wait(3);
    EXPECT_FALSE(IsShown("CloseNothingRecovered")) << "a store that was set aside once is sound";
}

} // namespace
} // namespace dusk
