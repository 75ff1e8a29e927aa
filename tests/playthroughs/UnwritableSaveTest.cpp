#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "framework/SceneIndex.h"
#include "panels/errors/CanvasSaveWarning.h"
#include "support/ReadOnlyFile.h"
#include "support/ShopFixture.h"
#include "support/StoryReader.h"

#include <ranges>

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
        EXPECT_TRUE(IsShown(fmt::format("\"The game cannot write its save file:\n{}\n\n\"", SaveFile.string())));
        EXPECT_TRUE(IsShown("\"it is read-only or locked against changes.\nGive yourself write access\""));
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
    EXPECT_TRUE(IsShown("\"sign in again in the settings, and the game goes on from the account’s progress\""));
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

// The damage took the page with the player's own keys, and left many others: the notice says what the player lost.
TEST_F(UnwritableSaveTest, ADamagedSaveThatKeptLittleOfWorthSaysWhatWasNotRead) {
    constexpr std::size_t PageBytes = 4096;
    Reader.BeginAsNewPlayer();
    Reader.ReadLines(2);
    Quit();
    std::filesystem::remove(SaveFile);
    {
        Database store(SaveFile);
        store.Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
        store.Transaction([&] {
            for (int key = 100; key < 400; ++key) {
                store.Execute("INSERT INTO preferences VALUES (?, ?)", std::to_string(key), std::string(100, 'x'));
            }
        });
        store.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    Bytes damaged = ReadFile(SaveFile);
    damaged.replace(damaged.size() / PageBytes / 2 * PageBytes, PageBytes, PageBytes, '\xee');
    WriteFileAtomically(SaveFile, damaged);

    Launch();
    TapWhenReady("Accept");
    Until("CloseSetAside");
    for (const char* lost : {"Not among what could be read:\n• where you were in the stories\n• your gems\n• your "
                             "consent to data collection",
                             "sign in again in the settings"}) {
        EXPECT_TRUE(IsShown(fmt::format("\"{}\"", lost))) << lost;
    }
    Tap("CloseSetAside");
}

// A save that is an empty file holds nothing to read. That is what a crash of the system leaves of a save, so the
// player is told, in words that are true also of a game killed as it made its first save.
TEST_F(UnwritableSaveTest, AnEmptySaveIsToldAndSetAsideButAFirstStartIsNot) {
    LaunchToMenu();
    EXPECT_FALSE(IsShown("CloseFoundEmpty"));
    Quit();
    WriteFileAtomically(SaveFile, "");
    Launch();
    TapWhenReady("Accept");
    Until("CloseFoundEmpty");
    EXPECT_TRUE(IsShown("\"was an empty file, so the game starts from the beginning. If you had played here\""));
    EXPECT_TRUE(IsShown("\"sign in again in the settings\""));
    EXPECT_FALSE(IsShown("CloseNothingRecovered"));
    Tap("CloseFoundEmpty");
    EXPECT_EQ(ReadFile(Data / "preferences.db.damaged-1"), "");
    Logged.TakeErrors();
}

// Of save notices due at once, the player reads first the one that costs most: progress being lost now, then progress
// that was lost, then where progress goes. Each covers the lesser ones until it is closed.
TEST_F(UnwritableSaveTest, OfSaveNoticesDueAtOnceTheMoreSeriousIsInFront) {
    const std::pair<SaveTrouble, const char*> bySeriousness[] = {
        {SaveTrouble::CannotSave, "CloseCannotSave"},
        {SaveTrouble::FoundEmpty, "CloseFoundEmpty"},
        {SaveTrouble::NothingRecovered, "CloseNothingRecovered"},
        {SaveTrouble::SetAside, "CloseSetAside"},
        {SaveTrouble::SignInNotRenewedOnLocalProgress, "CloseSignInNotRenewedLocal"},
        {SaveTrouble::SignInNotRenewed, "CloseSignInNotRenewed"},
    };
    LaunchToMenu();
    for (const auto& [trouble, close] : bySeriousness | std::views::reverse) {
        CanvasSaveWarning::Tell(trouble);
    }
    Step();
    for (const auto& [trouble, close] : bySeriousness) {
        for (const auto& [other, otherClose] : bySeriousness) {
            EXPECT_EQ(CanTap(otherClose), otherClose == close) << otherClose << " while " << close << " is due";
        }
        Tap(close);
        Step();
    }
}

} // namespace
} // namespace dusk
