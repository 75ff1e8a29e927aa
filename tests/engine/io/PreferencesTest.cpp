/*
 * Exercises the saved preferences through restarts, full disks, read-only files, kills and damaged
 * databases. Values are set in memory and reach the disk with a flush or when the engine is shut
 * down, so tests restart the engine to see what was really stored. Where a test changes the file
 * itself, it shuts the engine down first. The rules checked throughout are that a flush is stored
 * whole or not at all, and that a store which cannot be opened or repaired is never thrown away.
 */
#include "engine/io/Preferences.h"

#include "engine/core/TaskPool.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFile.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public EngineFixture {
protected:
    const std::filesystem::path StoreFile = Data / "preferences.db";
    const std::filesystem::path JournalFile = Data / "preferences.db-wal";
};

/// A store beside the engine's own, in a folder of its own, whose troubles leave the engine's store alone.
class TroubledStoreTest : public EngineFixture {
protected:
    TroubledStoreTest() {
        std::filesystem::create_directory(Folder);
        // The pool is declared before the store that uses it, so it is destroyed after it. Both
        // are gone when the constructor ends, which leaves the file closed for the tests.
        TaskPool tasks;
        Preferences store(File, tasks);
        store.SetInt("gems", 5);
        EXPECT_TRUE(store.Flush());
    }

    /// What keeps the store from opening; none when it opens.
    std::optional<FileTrouble> TroubleOpening() const {
        TaskPool tasks;
        try {
            // Opened only to see whether it throws, and closed again at once. Other exceptions
            // than SaveUnopenable pass through and fail the test.
            const Preferences opened(File, tasks);
        } catch (const SaveUnopenable& unopenable) {
            return unopenable.Trouble();
        }
        return std::nullopt;
    }

    const std::filesystem::path Folder = Data / "troubled";
    // Built from Folder, so it has to be declared after it.
    const std::filesystem::path File = Folder / "preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    // The length is given because the text has a zero byte inside, where a C string would end. The
    // quote and dashes would upset a statement put together from text.
    const std::string odd("Зеркало\0'; --\xff", 20);
    Prefs().SetInt("number", std::numeric_limits<int>::min());
    Prefs().SetInt("digits", 1);
    // Stores the number first, so that the string then replaces an existing row of another type.
    Prefs().Flush();
    Prefs().SetString("digits", "007");
    Prefs().SetString("empty", {});
    Prefs().SetString(odd, odd);
    Restart();

    EXPECT_EQ(Prefs().GetInt("number"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs().GetString("number", "other type"), "other type");
    EXPECT_EQ(Prefs().GetString("digits"), "007");
    // A value of another type counts as absent, so the default comes back.
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs().GetString("empty", "absent"), "");
    EXPECT_EQ(Prefs().GetString(odd), odd);
    EXPECT_FALSE(Prefs().HasKey("absent"));
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndTheNextFlushCatchesUp) {
    Prefs().SetInt("gems", 5);
    ASSERT_TRUE(Prefs().Flush());
    {
        const FullDisk full(Data.Path());
        Prefs().SetInt("gems", 5);
        EXPECT_TRUE(Prefs().Flush()) << "nothing changed, so nothing is written";

        Prefs().SetInt("gems", 9);
        EXPECT_FALSE(Prefs().Flush());
        EXPECT_FALSE(Prefs().Flush());
        // A failed flush keeps the new value in memory, from where a later one can write it.
        EXPECT_EQ(Prefs().GetInt("gems"), 9);
        // Two flushes failed, but the trouble is reported only once.
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("full")));
    }
    EXPECT_TRUE(Prefs().Flush());
    Restart();
    EXPECT_EQ(Prefs().GetInt("gems"), 9);
}

TEST_F(PreferencesTest, ADiskThatIsFullAtLaunchNeverCostsTheStore) {
    Prefs().SetInt("gems", 5);
    // Closes the store, so that the next start has to open it on the full disk.
    Running.reset();
    {
        const FullDisk full(Data.Path());
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot open the saved game")));
    }
    Restart();
    EXPECT_EQ(Prefs().GetInt("gems"), 5);
}

TEST_F(PreferencesTest, AStoreThatIsReadOnlyAtLaunchIsWrittenOnceItCanBeAgain) {
    if (!ReadOnlyFile::IsPossible(Data.Path())) {
        GTEST_SKIP() << "this system does not let the test make a file read-only";
    }
    Prefs().SetInt("gems", 5);
    Running.reset();
    {
        // Made read-only while the engine is down, because the store must meet this state when it
        // opens.
        const ReadOnlyFile readOnly(StoreFile);
        Restart();
        EXPECT_EQ(Prefs().GetInt("gems"), 5);
        Prefs().SetInt("gems", 9);
        EXPECT_FALSE(Prefs().Flush());
        EXPECT_TRUE(Prefs().IsFailing());
        EXPECT_FALSE(Prefs().Flush());
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("readonly")));
    }
    // The same running store recovers, without a restart and without setting the value again.
    EXPECT_TRUE(Prefs().Flush());
    EXPECT_FALSE(Prefs().IsFailing());
    Restart();
    EXPECT_EQ(Prefs().GetInt("gems"), 9);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeFlushAndEveryOneThatReturned) {
    // The store must not be open across the fork, since the child opens it for itself.
    Running.reset();
    // The number of reports to wait for before the kill, so that it strikes at different ages of
    // the store.
    for (int awaited : {1, 150, 450}) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t game = fork();
        if (game == 0) {
            Restart();
            // Continues from the last stored deal. Both keys are written in one flush, and the
            // number is reported only after that flush has returned.
            for (int deal = Prefs().GetInt("paid") + 1;; ++deal) {
                Prefs().SetInt("paid", deal);
                Prefs().SetString("owned", std::to_string(deal));
                if (!Prefs().Flush() || write(reports[1], &deal, sizeof deal) < 0) {
                    _exit(1);
                }
            }
        }
        // While the parent held this end open, read would never see the end of the pipe after the
        // child's death.
        close(reports[1]);
        int flushed = 0;
        // Goes on after the kill to collect reports still in the pipe, so flushed ends as the last
        // one sent.
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
            if (--awaited == 0) {
                kill(game, SIGKILL);
            }
        }
        close(reports[0]);
        waitpid(game, nullptr, 0);
        // Fails if the child ended by itself before enough reports had come.
        ASSERT_LE(awaited, 0);

        Restart();
        // The child may have died between a flush and its report, so the store can be ahead of the
        // last report but never behind it.
        EXPECT_GE(Prefs().GetInt("paid"), flushed);
        EXPECT_EQ(Prefs().GetString("owned"), std::to_string(Prefs().GetInt("paid")));
        Running.reset();
    }
}

TEST_F(PreferencesTest, TheJournalStaysSmallThroughALongRead) {
    constexpr int Sentences = 2000;
    constexpr int PageBytes = 4096;
    for (int sentence = 1; sentence <= Sentences; ++sentence) {
        Prefs().SetInt("sentence", sentence);
        Prefs().Flush();
        // Lets background work finish between two sentences, as it would while someone reads.
        RunUntil([&] { return !Running->IsBusy(); });
    }
    // One page for each flush would come to 2000 * 4096 = 8,192,000 bytes. The limit is a quarter
    // of that, so the journal must be reused along the way.
    EXPECT_LT(std::filesystem::file_size(JournalFile), Sentences * PageBytes / 4);
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndWhatIsReadableKept) {
    constexpr std::size_t PageBytes = 4096;
    for (int key = 100; key < 400; ++key) {
        Prefs().SetString(std::to_string(key), std::string(100, 'x'));
    }
    Running.reset();
    Bytes damaged = ReadFile(StoreFile);
    // Overwrites one whole page in the middle of the file: with 20 pages this is the one at 10 *
    // 4096. The division comes first to land on a page boundary.
    damaged.replace(damaged.size() / PageBytes / 2 * PageBytes, PageBytes, PageBytes, '\xee');
    WriteFileAtomically(StoreFile, damaged);

    Restart();
    EXPECT_EQ(Prefs().SetAsideAs(), (Data / "preferences.db.damaged-1").native());
    // The 300 values spread over many pages and one lost page holds only some of them, so most
    // must survive.
    EXPECT_GT(Prefs().KeptWhenSetAside(), 200);
    Restart();
    // The repaired store opens normally, and the notice does not come back at the next start.
    EXPECT_EQ(Prefs().SetAsideAs(), "");
    EXPECT_TRUE(Prefs().HasKey("100"));
    EXPECT_TRUE(Prefs().HasKey("399"));

    Running.reset();
    WriteFileAtomically(StoreFile, "This was never a database.");
    Restart();
    // Nothing can be rescued from this text, yet a new, working store must take its place.
    EXPECT_EQ(Prefs().KeptWhenSetAside(), 0);
    Prefs().SetInt("gems", 1);
    EXPECT_TRUE(Prefs().Flush());
    EXPECT_EQ(ReadFile(Data / "preferences.db.damaged-1"), damaged);
    // The second damaged file gets the next number, so the first one is not overwritten.
    EXPECT_EQ(ReadFile(Data / "preferences.db.damaged-2"), "This was never a database.");
}

// Every row still reads, but a write misses the row that it should replace, and the old value would come back for ever.
TEST_F(PreferencesTest, AKeyThatHasRottedOutOfOrderDoesNotUndoLaterSaves) {
    for (const char* key : {"alpha", "beta", "middle", "position", "zeta"}) {
        Prefs().SetInt(key, 1);
    }
    Running.reset();
    Bytes damaged = ReadFile(StoreFile);
    // The tilde sorts after all lower-case letters, while the row stays between "beta" and
    // "position". A search for "position" that meets it is sent towards the smaller keys and
    // misses its row.
    damaged[damaged.find("middle")] = '~';
    WriteFileAtomically(StoreFile, damaged);

    Restart();
    Prefs().SetInt("position", 2);
    Restart();
    EXPECT_EQ(Prefs().GetInt("position"), 2);
    EXPECT_EQ(Prefs().GetInt("zeta"), 1);
}

TEST_F(PreferencesTest, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
    // The running engine already holds the lock on this folder.
    EXPECT_THAT([&] { const DataFolderLock second(Data.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The parent of this path is a file, so the folder cannot be created.
    EXPECT_THAT([&] { const DataFolderLock belowAFile(StoreFile / "data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to the data folder")));
}

// The tests run as root, who may read anything, so the store is opened by a child that has become another user.
TEST_F(TroubledStoreTest, ASaveThatThePlayerMayNotReadIsRefusedAccess) {
    const passwd* other = getpwnam("nobody");
    if (geteuid() == 0 && other == nullptr) {
        GTEST_SKIP() << "this system has no other user to become";
    }
    namespace fs = std::filesystem;
    for (const fs::path& onTheWay : {Data.Path(), Folder}) {
        // The other user needs to pass through both folders. Otherwise the refusal would come from
        // them and not from the save.
        fs::permissions(onTheWay, fs::perms::others_exec, fs::perm_options::add);
    }
    fs::permissions(File, fs::perms::none);

    // The exit status carries either a FileTrouble or one of these two, so they must differ from
    // all values of that type.
    constexpr int Opened = 100;
    constexpr int StayedRoot = 101;
    const pid_t player = fork();
    if (player == 0) {
        // The group is changed first, because the process loses the right to do so once it has
        // given up root.
        if (geteuid() == 0 && (setgid(other->pw_gid) != 0 || setuid(other->pw_uid) != 0)) {
            _exit(StayedRoot);
        }
        const std::optional<FileTrouble> trouble = TroubleOpening();
        _exit(trouble ? static_cast<int>(*trouble) : Opened);
    }
    int status = 0;
    ASSERT_EQ(waitpid(player, &status, 0), player);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FileTrouble::AccessRefused));

    fs::permissions(File, fs::perms::owner_read | fs::perms::owner_write);
    // With its permissions back the save opens, so the refusal did it no harm.
    EXPECT_EQ(TroubleOpening(), std::nullopt);
}

// SQLite meets a full disk in its own words while it makes a new store, and in the system's while it opens one.
TEST_F(TroubledStoreTest, ADiskThatIsFullAtLaunchIsToldAsFull) {
    const FullDisk full(Folder);
    EXPECT_EQ(TroubleOpening(), FileTrouble::DiskFull) << "with a save";
    // Removing a file works on the full disk, and the next opening has to make a new store.
    std::filesystem::remove(File);
    EXPECT_EQ(TroubleOpening(), FileTrouble::DiskFull) << "before the first save";
}

// Setting the store aside renames it, and what keeps the folder from change is what the player must hear of.
TEST_F(TroubledStoreTest, ADamagedStoreThatCannotBeSetAsideIsLeftAsItWas) {
    if (!ReadOnlyFile::IsPossible(Folder)) {
        GTEST_SKIP() << "this system does not let the test make a folder read-only";
    }
    WriteFileAtomically(File, "This was never a database.");
    {
        const ReadOnlyFile sealed(Folder);
        EXPECT_EQ(TroubleOpening(), FileTrouble::AccessRefused);
    }
    EXPECT_EQ(ReadFile(File), "This was never a database.");
    // Once the folder can be changed, the same call sets the store aside and opens a new one.
    EXPECT_EQ(TroubleOpening(), std::nullopt);
    EXPECT_EQ(ReadFile(Folder / "preferences.db.damaged-1"), "This was never a database.");
}

} // namespace
} // namespace dusk
