/*
 * Plants leftover temporary files in the data folder, starts the game, and checks which of them
 * are gone. Both groups end in a number and ".tmp", so the ending alone cannot decide; the rest of
 * the path must.
 */
#include "engine/io/Files.h"
#include "support/GameFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

using StrayFiles = GameFixture;

// A kill during a write leaves its temporary file behind. The data folder may be a folder of the player's own.
TEST_F(StrayFiles, AStartRemovesWhatTheGamesCutWritesLeftAndNothingOfAnyoneElse) {
    const char* strays[] = {"preferences.db.4711.tmp",
                            "installation-id.12.tmp",
                            "shader-cache/0a1b2c.3.tmp",
                            "local-services/secrets.json.5.tmp",
                            "local-services/uploads/content/android/common/common.6.tmp",
                            "content/android/common/common.7.tmp"};
    const char* kept[] = {"Documents/project/thesis.2024.tmp", "photos/cat.1.tmp"};
    // Spans let one loop walk two arrays of different length.
    for (const auto& names : {std::span<const char* const>(strays), std::span<const char* const>(kept)}) {
        for (const char* name : names) {
            fs::create_directories((Data / name).parent_path());
            // Each file holds its own name, so the check at the end shows that a kept file is
            // unchanged and not merely present.
            WriteFileAtomically(Data / name, name);
        }
    }

    StoryReader(*this).BeginAsNewPlayer();
    for (const char* name : strays) {
        EXPECT_FALSE(fs::exists(Data / name)) << name;
    }
    for (const char* name : kept) {
        EXPECT_EQ(ReadFile(Data / name), name);
    }
}

} // namespace
} // namespace dusk
