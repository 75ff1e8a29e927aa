/*
 * Checks writing, reading and cleaning up against a real file system, including a full disk and a
 * process killed in the middle of a write. The rule behind the tests is that a file holds either
 * its old contents or its new ones, and that a failed write leaves nothing beside it. Temporaries
 * that do remain are recognised by their names alone, which is why the cleanup is tested mainly
 * against names that nearly match.
 */
#include "engine/io/Files.h"

#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>

namespace dusk {
namespace {

namespace fs = std::filesystem;

// Matches a call that throws filesystem_error with this code, so a failure with the wrong cause
// does not pass.
auto ThrowsCode(std::errc code) {
    return testing::Throws<fs::filesystem_error>(testing::Property(&fs::filesystem_error::code, testing::Eq(code)));
}

TEST(Files, ASecretReplacesASharedFileAndIsTheOwnersAlone) {
    const TempFolder folder;
    // Zero bytes would be lost if the contents were ever handled as a C string.
    const Bytes secret(10'000, '\0');
    WriteFileAtomically(folder / "key", "old");
    WriteFileAtomically(folder / "key", secret, FileAccess::OwnerOnly);

    EXPECT_EQ(ReadFile(folder / "key"), secret);
    EXPECT_EQ(fs::status(folder / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailureCarriesItsCodeAndLeavesOnlyTheOldFile) {
    const TempFolder folder;
    WriteFileAtomically(folder / "save", "old");
    const FullDisk full(folder.Path());

    EXPECT_THAT([&] { WriteFileAtomically(folder / "save", "new"); }, ThrowsCode(std::errc::no_space_on_device));
    EXPECT_THAT([&] { ReadFile(folder / "missing"); }, ThrowsCode(std::errc::no_such_file_or_directory));
    EXPECT_EQ(ReadFile(folder / "save"), "old");
    // Counts the folder's entries: only the old file, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AKillInMidWriteLeavesOnlyTheOldFile) {
    const TempFolder folder;
    // Where O_TMPFILE is not supported, open gives -1 and close fails on it, which leads to the
    // skip. A temporary with a name would outlive the kill and break the count below.
    if (close(open(folder.Path().c_str(), O_WRONLY | O_TMPFILE, 0)) != 0) {
        GTEST_SKIP() << "This file system has no nameless files";
    }
    WriteFileAtomically(folder / "save", "old");

    const pid_t writer = fork();
    if (writer == 0) {
        // Two bytes of "newer" fit and the rest raises SIGXFSZ. The limit applies to the child
        // alone.
        const rlimit twoBytes{2, 2};
        setrlimit(RLIMIT_FSIZE, &twoBytes);
        // SIGKILL cannot be caught, so no destructor or handler in the child gets to clean up.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        WriteFileAtomically(folder / "save", "newer");
        // Reached only if the write was not interrupted. The child then ends normally and the
        // check for a signal fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);

    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFile(folder / "save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, TheStraysOfCutWritesGoAndNothingElse) {
    const char* strays[] = {"secrets.json.4711.tmp", ".hidden.22.tmp"};
    const char* deepStrays[] = {"deep/er/bundle.1.tmp", "deep/.hidden.22.tmp"};
    // Strays are named with a name, a dot, digits and .tmp. These miss by having no number, no
    // name before it, letters in the number, another ending or an empty number.
    const char* kept[] = {"secrets.json", "notes.tmp",     ".12.tmp",   "save.v2.tmp",
                          "save.12a.tmp", "save.12.tmp.1", "save..tmp", "deep/er/bundle"};
    for (const bool isTree : {false, true}) {
        SCOPED_TRACE(isTree ? "the tree" : "the folder alone");
        const TempFolder folder;
        fs::create_directories(folder / "deep/er");
        for (const auto& names : {std::span<const char* const>(strays), std::span<const char* const>(deepStrays),
                                  std::span<const char* const>(kept)}) {
            for (const char* name : names) {
                // Each file contains its own name, which lets the check below notice a kept file
                // that was altered.
                WriteFileAtomically(folder / name, name);
            }
        }
        // The name fits the pattern, but only files may be removed.
        fs::create_directory(folder / "folder.3.tmp");

        if (isTree) {
            RemoveStrayTemporariesInTree(folder.Path());
        } else {
            RemoveStrayTemporaries(folder.Path());
        }
        for (const char* name : strays) {
            EXPECT_FALSE(fs::exists(folder / name)) << name;
        }
        for (const char* name : deepStrays) {
            EXPECT_EQ(fs::exists(folder / name), !isTree) << name;
        }
        for (const char* name : kept) {
            EXPECT_EQ(ReadFile(folder / name), name);
        }
        EXPECT_TRUE(fs::is_directory(folder / "folder.3.tmp"));
    }
    const TempFolder folder;
    // A folder that does not exist yet is no error for either function.
    RemoveStrayTemporaries(folder / "missing");
    RemoveStrayTemporariesInTree(folder / "missing");
}

} // namespace
} // namespace dusk
