/*
 * Checks how forced reads, writes and deletes retry, give up and report. The real pause between
 * attempts is replaced by one that counts calls and can repair the cause at a chosen call, so a
 * test decides which attempt succeeds without waiting. Failures reach the tests through the
 * NotAble callback, the captured log or, for the asynchronous write, the end of the routine.
 */
#include "framework/files/ForceFileUtils.h"

#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dusk {
namespace {

namespace fs = std::filesystem;

/// A socket is a file that nobody, not even root, can open for reading.
void MakeUnreadableFile(const fs::path& path) {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
    // Binding creates the file, and closing the socket leaves it on disk, so it blocks reads until
    // a test removes it. The address starts zeroed and the copy stops one byte short, which keeps
    // the path terminated.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(listener);
}

class ForceFiles : public EngineFixture {
protected:
    struct CountedPause final : ForceFileUtils::IPause {
        void Sleep(std::chrono::milliseconds duration) override {
            EXPECT_EQ(duration.count(), 200);
            // Counts from 1, so a MendAt of 0 never matches and nothing is mended.
            if (++Count == MendAt) {
                Mend();
            }
        }

        int Count = 0;
        int MendAt = 0;
        Action Mend;
    };

    // Takes the path by value because the routine outlives the call that starts it. Written stays
    // unset if the write throws.
    Routine WriteAsync(fs::path path) { Written = co_await ForceFileUtils::ForceWriteFileAsync(path, "new"); }

    // Must be declared before File, whose initializer uses it.
    TempFolder Folder;
    fs::path File = Folder / "file";
    CountedPause& Pauses = Provide<ForceFileUtils::IPause, CountedPause>();
    int Failures = 0;
    Action NotAble = [this] { ++Failures; };
    std::optional<bool> Written;
};

TEST_F(ForceFiles, AMissingFileIsNotWaitedFor) {
    EXPECT_EQ(ForceFileUtils::ForceReadFile(File), "");
    ForceFileUtils::ForceDeleteFile(File, NotAble);
    EXPECT_EQ(Pauses.Count + Failures, 0);
    EXPECT_THAT(Logged.TakeErrors(), testing::ElementsAre("File doesn't exists"));
}

// Two attempts fail, each followed by a pause. The second pause swaps the socket for a real file,
// which the third attempt reads.
TEST_F(ForceFiles, AReadIsTriedUntilItWorks) {
    MakeUnreadableFile(File);
    Pauses.MendAt = 2;
    Pauses.Mend = [this] {
        fs::remove(File);
        WriteFileAtomically(File, "at last");
    };
    EXPECT_EQ(ForceFileUtils::ForceReadFile(File), "at last");
    EXPECT_EQ(Pauses.Count, 2);
}

// The file name carries a line break and U+2028, either of which could split a log line. Its
// literal is broken before the c because a hex escape would take that letter as another digit.
TEST_F(ForceFiles, AFailureIsLoggedEscaped) {
    // Short, as a socket's path must be.
    const fs::path forged = Folder / "a\nb\xE2\x80\xA8"
                                     "c";
    MakeUnreadableFile(forged);
    Pauses.MendAt = 1;
    Pauses.Mend = [&] {
        fs::remove(forged);
        WriteFileAtomically(forged, "at last");
    };
    EXPECT_EQ(ForceFileUtils::ForceReadFile(forged), "at last");
    EXPECT_THAT(Logged.Lines(R"(a\nb\u2028c)"), testing::SizeIs(1));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

// The parent folder is absent, so all attempts fail, with a pause after each, even the last.
TEST_F(ForceFiles, AWriteHasTwentyOneAttempts) {
    ForceFileUtils::ForceWriteFile(File / "inner", "text", NotAble);
    EXPECT_EQ(Pauses.Count, 21);
    EXPECT_EQ(Failures, 1);

    // Due at pause 21 + 20 = 41, the 20th of the second call, so that only its 21st and last
    // attempt can succeed.
    Pauses.MendAt = Pauses.Count + 20;
    Pauses.Mend = [this] { fs::create_directory(File); };
    ForceFileUtils::ForceWriteFile(File / "inner", "text", NotAble);
    EXPECT_EQ(ReadFile(File / "inner"), "text");
    EXPECT_EQ(Failures, 1);
}

// Reading treats the folder as a missing file and deleting leaves it alone, both without a pause.
// Writing uses up its attempts but calls NotAble just once.
TEST_F(ForceFiles, AFolderIsNoFileToReadOrDeleteAndAWriteOntoItFailsOnce) {
    fs::create_directories(File / "occupied");
    EXPECT_TRUE(ForceFileUtils::ForceReadFile(File).empty());
    EXPECT_THAT(Logged.TakeErrors(), testing::ElementsAre("File doesn't exists"));
    EXPECT_EQ(Pauses.Count, 0);

    ForceFileUtils::ForceDeleteFile(File, NotAble);
    EXPECT_EQ(Failures, 0);
    ForceFileUtils::ForceWriteFile(File, "text", NotAble);
    EXPECT_EQ(Pauses.Count, 21);
    EXPECT_EQ(Failures, 1);
    EXPECT_TRUE(fs::exists(File / "occupied"));
}

TEST_F(ForceFiles, AFullDiskIsReportedAtOnceAndLeavesNoPartialFile) {
    const FullDisk full(Folder.Path());
    ForceFileUtils::ForceWriteFile(File, "text", NotAble);
    EXPECT_EQ(Failures, 1);
    EXPECT_EQ(Pauses.Count, 0);
    // An empty folder also rules out a leftover temporary file.
    EXPECT_TRUE(fs::is_empty(Folder.Path()));
}

TEST_F(ForceFiles, TheAsynchronousWriteReplacesTheFileOrEndsWithTheFailure) {
    WriteFileAtomically(File, "old");
    StartDetached(WriteAsync(File));
    RunUntil([this] { return Written.has_value(); });
    EXPECT_TRUE(*Written);
    EXPECT_EQ(ReadFile(File), "new");

    const RoutineHandle failing = StartDetached(WriteAsync(Folder / "missing/file"));
    // Written still holds the first result, so the end of the routine itself is awaited.
    RunUntil([&] { return !failing.IsRunning(); });
    EXPECT_THAT(Logged.TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace dusk
