/*
 * Deletes a tree holding directory links and a dangling link, then checks that the linked folder
 * and its file survive.
 */
#include "framework/files/DeleteDirectory.h"

#include "engine/io/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

namespace fs = std::filesystem;

TEST(DeleteDirectory, DeletesTheWholeTreeButNothingThatALinkPointsTo) {
    const TempFolder folder;
    fs::create_directories(folder / "cache/story/actors");
    fs::create_directory(folder / "photos");
    WriteFileAtomically(folder / "cache/story/actors/mira", "bundle");
    WriteFileAtomically(folder / "photos/cat", "precious");
    fs::create_directory_symlink(folder / "photos", folder / "cache/story/link");
    fs::create_symlink(folder / "nowhere", folder / "cache/dangling");
    fs::create_directory_symlink(folder / "photos", folder / "linked-cache");

    // With a trailing slash, path lookup would follow linked-cache into photos, yet only the link
    // may go. A name that does not exist must pass without an exception.
    for (const char* name : {"cache/", "linked-cache/", "missing"}) {
        DeleteDirectory(folder / name);
    }

    // Only photos is left of the three entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(ReadFile(folder / "photos/cat"), "precious");
}

} // namespace
} // namespace dusk
