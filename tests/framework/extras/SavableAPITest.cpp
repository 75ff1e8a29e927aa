/*
 * Tests a store that keeps numbers and texts under ids: its byte layout, its answers to short or
 * damaged files, and the saving that goes on in the background. The tests put a store on one file
 * in a temporary folder, reached through a disk that counts writes and can refuse them. They
 * change the store, let it end, and then read the file or open it again. Background saving shares
 * that disk with the test, so its flag and counters are atomic.
 */
#include "framework/extras/store/SavableAPI.h"

#include "drive/Waiting.h"
#include "engine/data/AssetSource.h"
#include "engine/io/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

namespace dusk {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Long enough to need two length bytes: 300 is 44 + 2 * 128, stored as AC 02, where the high bit
// of the first byte says that another follows.
const std::string LongText(300, 'x');
// An empty group is just its two-byte count, so twelve zeros stand for the six number types, and
// whatever is appended is read as the group of texts.
const Bytes SixEmptyGroups(12, '\0');

// clang-format off
const Bytes EveryType =
    // count    values                                   ids
    "\x02\x00"  "\xFE\xFF\xFF\xFF" "\x04\x03\x02\x01"    "\x09\x00" "\x02\x01"
    "\x01\x00"  "\x00\x28\x6B\xEE"                       "\x01\x00"
    "\x01\x00"  "\x00\x00\x00\x00\xFF\xFF\xFF\xFF"       "\x02\x00"
    "\x01\x00"  "\x01\x00\x00\x00\x00\x00\x00\x80"       "\x03\x00"
    "\x01\x00"  "\x00\x00\xC0\x3F"                       "\x04\x00"
    "\x01\x00"  "\x00\x00\x00\x00\x00\x00\x02\xC0"       "\x05\x00"
    "\x02\x00"  "\x02\xD0\xAF" "\xAC\x02"s + LongText +  "\x09\x00" "\xFF\xFF"s;
// clang-format on

/// The real file system, counting the writes and failing them on request.
class WatchedDisk final : public DotNetReadFileInterface {
public:
    void WriteBytes(const std::filesystem::path& filePath, const Bytes& bytes) override {
        if (IsFailing) {
            ++Failures;
            throw std::runtime_error("The disk is full");
        }
        DotNetReadFileInterface::WriteBytes(filePath, bytes);
        // Counted after the base class has returned, so a test that sees the number rise finds the
        // file already written.
        ++Writes;
    }

    std::atomic<bool> IsFailing = false;
    std::atomic<int> Failures = 0;
    std::atomic<int> Writes = 0;
};

// Polls against the real clock, because the saving is not driven by the test and can only be
// waited for.
bool Eventually(const std::function<bool()>& condition) {
    return HoldsBy(condition, std::chrono::steady_clock::now() + RealPatience);
}

class SavableAPIThreads : public testing::Test {
protected:
    SavableAPI Open() { return {{File}, Disk}; }
    // The contents go to the file directly and not through Disk, so they do not raise Writes and
    // arrive even while IsFailing is set.
    SavableAPI Open(const Bytes& contents) {
        WriteFileAtomically(File, contents);
        return Open();
    }

    LogCapture Logged;
    TempFolder Folder;
    // Initialised from Folder, which must therefore stay declared above it.
    std::filesystem::path File = Folder / "store";
    std::shared_ptr<WatchedDisk> Disk = std::make_shared<WatchedDisk>();
};

// The calls run in nearly the reverse order of the file, so the order of the groups cannot come
// from the order of saving. Within a group the first save decides the place: id 9 gets 77, then
// -2, and still stands ahead of 0x0102.
TEST_F(SavableAPIThreads, WritesTheFormatByteForByteByTheTimeItIsDisposed) {
    SavableAPI store = Open();
    store.SaveString(9, "Я");
    store.SaveString(65535, LongText);
    store.SaveDouble(5, -2.25);
    store.SaveFloat(4, 1.5f);
    store.SaveULong(3, 0x8000'0000'0000'0001);
    store.SaveLong(2, -0x1'0000'0000);
    store.SaveUInt(1, 4'000'000'000);
    store.SaveInt(9, 77);
    store.SaveInt(0x0102, 0x01020304);
    store.SaveInt(9, -2);
    store.Dispose();

    EXPECT_EQ(ReadFile(File), EveryType);
}

TEST_F(SavableAPIThreads, ReadsTheFormatWhateverFollowsIt) {
    for (const Bytes& contents : {EveryType, EveryType + "more"}) {
        SavableAPI store = Open(contents);
        EXPECT_EQ(store.GetInt(9, 0), -2);
        EXPECT_EQ(store.GetInt(0x0102, 0), 0x01020304);
        EXPECT_EQ(store.GetUInt(1, 0), 4'000'000'000);
        EXPECT_EQ(store.GetLong(2, 0), -0x1'0000'0000);
        EXPECT_EQ(store.GetULong(3, 0), 0x8000'0000'0000'0001);
        EXPECT_EQ(store.GetFloat(4, 0), 1.5);
        EXPECT_EQ(store.GetDouble(5, 0), -2.25);
        EXPECT_EQ(store.GetString(9, ""), "Я");
        EXPECT_EQ(store.GetString(65535, ""), LongText);
        EXPECT_THAT(store.GetAllIdsOfString(), ElementsAre(9, 65535));
    }
}

// The first int goes while the second stays, so 0x0102 must still find its own value after the
// entries have changed places. The fourteen zeros are seven counts of two bytes.
TEST_F(SavableAPIThreads, DeletingEveryEntryLeavesFourteenZeros) {
    SavableAPI store = Open(EveryType);
    store.DeleteInt(9);
    EXPECT_EQ(store.GetInt(0x0102, 0), 0x01020304);
    EXPECT_EQ(store.GetString(9, ""), "Я");
    store.DeleteInt(0x0102);
    store.DeleteUInt(1);
    store.DeleteLong(2);
    store.DeleteULong(3);
    store.DeleteFloat(4);
    store.DeleteDouble(5);
    store.DeleteString(65535);
    store.DeleteString(9);
    store.Dispose();

    EXPECT_EQ(ReadFile(File), Bytes(14, '\0'));
}

TEST_F(SavableAPIThreads, ADefaultIsKeptButWrittenOnlyWithAChange) {
    // The temporary store is gone at the end of this statement, so the next line sees all that it
    // would ever write.
    EXPECT_EQ(Open().GetInt(1, 5), 5);
    EXPECT_FALSE(std::filesystem::exists(File));
    {
        SavableAPI store = Open();
        EXPECT_EQ(store.GetInt(1, 7), 7);
        EXPECT_EQ(store.GetInt(1, 9), 7);
        // No entry has this id, yet the call counts as a change, and the default 7 is written
        // along with it.
        store.DeleteInt(404);
    }
    EXPECT_EQ(Open().GetInt(1, 9), 7);
}

TEST_F(SavableAPIThreads, ATruncatedFileGivesZerosForWhatIsMissing) {
    // Twelve bytes hold the count, both values (2 + 8) and the first id, so only the second id is
    // missing and reads as 0.
    const DataSource cutIds = Open(EveryType.substr(0, 12)).DataSource();
    EXPECT_THAT(cutIds.Ints, ElementsAre(-2, 0x01020304));
    EXPECT_THAT(cutIds.IntIds, ElementsAre(9, 0));
    EXPECT_EQ(cutIds.CountString, 0);

    // Seven bytes end one byte into the second value. That value becomes 0 and not 4, so a partly
    // present number is dropped whole.
    const DataSource cutValues = Open(EveryType.substr(0, 7)).DataSource();
    EXPECT_THAT(cutValues.Ints, ElementsAre(-2, 0));

    const DataSource countAlone = Open(SixEmptyGroups + "\x02\x00"s).DataSource();
    EXPECT_THAT(countAlone.Strings, ElementsAre("", ""));
    EXPECT_EQ(Disk->Writes, 0);
}

TEST_F(SavableAPIThreads, ACutTextRefusesTheFileAndLeavesItAsItIs) {
    // In turn: a length of 3 with two bytes left, a length that breaks off, a length far beyond
    // the one byte that follows, and a length of more than twenty bytes, which no integer type
    // holds.
    for (const Bytes& text : {"\x03xy"s, "\x80"s, "\xFF\xFF\xFF\xFF\x7Fx"s, Bytes(20, '\x80') + '\0'}) {
        const Bytes contents = (SixEmptyGroups + "\x01\x00"s).append(text);
        EXPECT_THROW(Open(contents), DataError);
        EXPECT_EQ(ReadFile(File), contents);
    }
}

TEST_F(SavableAPIThreads, AFullTypeRefusesANewEntryButNotAChange) {
    // The largest count and nothing else: 65535 ints, all with the id 0.
    SavableAPI store = Open("\xFF\xFF");
    // One more entry would make 65536, which the two-byte count cannot hold. Reading an absent id
    // fails in the same way, since it would add the default as an entry.
    EXPECT_THROW(store.SaveInt(1, 1), std::length_error);
    EXPECT_THROW(store.GetInt(1, 1), std::length_error);
    EXPECT_EQ(store.SavedTimes(), 0);

    // Changing an entry needs no new place. The deletion then frees one for id 1, and id 0 still
    // reads 5 afterwards because its other entries remain.
    store.SaveInt(0, 5);
    store.DeleteInt(0);
    store.SaveInt(1, 6);
    store.Dispose();
    EXPECT_EQ(Open().GetInt(0, 0), 5);
    EXPECT_EQ(Open().GetInt(1, 0), 6);
}

TEST_F(SavableAPIThreads, RetriesAFailedWriteSilentlyAndWritesAChangeOnce) {
    Disk->IsFailing = true;
    SavableAPI store = Open();
    store.SaveInt(1, 42);
    ASSERT_TRUE(Eventually([&] { return Disk->Failures >= 2; }));

    Disk->IsFailing = false;
    ASSERT_TRUE(Eventually([&] { return Disk->Writes > 0; }));
    // The second store finds id 1 and so has no reason to write. Both stores count on the same
    // Disk, and a write by either would break the final check for exactly one.
    EXPECT_EQ(Open().GetInt(1, 0), 42);
    store.Dispose();
    EXPECT_EQ(Disk->Writes, 1);
}

TEST_F(SavableAPIThreads, ChangesLostAtTheEndAreReported) {
    Disk->IsFailing = true;
    // The temporary store ends with this statement, while the disk still refuses, so the change
    // has no later chance to be saved.
    Open(EveryType).SaveInt(1, 42);

    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("The disk is full")));
}

TEST_F(SavableAPIThreads, ASecondStartOnlyWarns) {
    SavableAPI store = Open();
    store.SaveInt(1, 1);
    // A disk of its own keeps the writes of this thread apart from those that the store makes
    // through Disk.
    const auto copies = std::make_shared<WatchedDisk>();
    SavableThread thread(copies, {Folder / "copy"}, store);
    thread.StartAutoSave();
    thread.StartAutoSave();
    thread.Dispose();

    EXPECT_EQ(Logged.Count("Thread is already started"), 1);
    EXPECT_EQ(copies->Writes, 1);
}

TEST_F(SavableAPIThreads, LosesNothingWhenChangedWhileItIsWritten) {
    SavableAPI store = Open();
    // Each thread keeps removing and adding a long text, so the entries shift while the file is
    // being written. The last number saved may come after the third write, and then only Dispose
    // can bring it to the file.
    const auto churn = [&](SaveId id, int& last) {
        while (Disk->Writes < 3) {
            store.DeleteString(id);
            store.GetString(id, LongText);
            store.SaveInt(id, ++last);
        }
    };
    int first = 0;
    int second = 0;
    std::thread other(churn, 2, std::ref(second));
    churn(1, first);
    // Has to come before Dispose and before second is read, since the other thread changes both
    // the store and that counter.
    other.join();
    store.Dispose();

    SavableAPI reopened = Open();
    EXPECT_EQ(reopened.GetInt(1, 0), first);
    EXPECT_EQ(reopened.GetInt(2, 0), second);
}

} // namespace
} // namespace dusk
