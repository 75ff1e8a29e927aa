/*
 * Checks two lookups: which menu picture fits a chapter count, and how the bundle manifest is
 * built from folders on disk and searched by id.
 */
#include "content/StoryIds.h"
#include "content/configs/MainMenuStoryConfig.h"
#include "content/configs/RuntimeConfig.h"
#include "content/text/LetterCase.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using ConfigsTest = EngineFixture;

TEST_F(ConfigsTest, MenuArtIsChosenByChapterCount) {
    const auto chosen = [](const std::vector<int>& levels, int count) {
        std::vector<ImageByChapterCount> rows;
        rows.reserve(levels.size());
        for (const int level : levels) {
            // The picture pointer is null; the level serves as the name, so the result tells which
            // row was chosen.
            rows.push_back({Asset<Picture>(std::shared_ptr<Picture>(), std::to_string(level)), level});
        }
        return MainMenuItem::GetByChapterCount(rows, count).Name();
    };
    // The highest level not above the count wins: for 2 among 0, 3 and 6 that is 0. When no level
    // is low enough the last row is taken, so 1 against 2 and 5 gives 5.
    EXPECT_EQ(chosen({0, 3, 6}, 2), "0");
    EXPECT_EQ(chosen({0, 3, 6}, 3), "3");
    EXPECT_EQ(chosen({0, 3, 6}, 9), "6");
    EXPECT_EQ(chosen({2, 5}, 1), "5");
    EXPECT_EQ(chosen({4}, 0), "4");
    EXPECT_EQ(chosen({}, 0), "");
}

TEST_F(ConfigsTest, TheManifestListsEveryFileWithItsRoundedSizeAndHash) {
    constexpr std::size_t HalfMebibyte = std::size_t{512} * 1024;
    for (const std::string& storyId : StoryIds) {
        std::filesystem::create_directory(Data / ToLower(storyId));
    }
    // Odd halves give ties: 1.5 and 2.5 MiB both round to 2 and 3.5 to 4, so a tie goes to the
    // even number.
    for (const int halves : {3, 5, 7}) {
        WriteFileAtomically(Data / "fourth" / ("Half" + std::to_string(halves)), Bytes(halves * HalfMebibyte, 'x'));
    }
    RuntimeConfig config;
    // The common folder is missing, so the scan throws, yet the three story files are already
    // listed. The second scan replaces them: four rows follow, not seven.
    EXPECT_THROW(config.FindAllHashIds(Data.Path()), std::filesystem::filesystem_error);
    EXPECT_EQ(config.Hashes.size(), 3);

    std::filesystem::create_directory(Data / "common");
    WriteFileAtomically(Data / "common/common", "abc");
    config.FindAllHashIds(Data.Path());

    using testing::_;
    using testing::FieldsAre;
    EXPECT_THAT(config.Hashes, testing::ElementsAre(FieldsAre(2, "fourth/Half3", _), FieldsAre(2, "fourth/Half5", _),
                                                    FieldsAre(4, "fourth/Half7", _),
                                                    FieldsAre(0, "common/common", "kAFQmDzST7DWlj99KOF/cg==")));
    // Ids are matched without regard to case.
    EXPECT_EQ(config.FindHash("Fourth/half5"), &config.Hashes[1]);
    EXPECT_EQ(config.FindHash("fourth/other"), nullptr);
}

} // namespace
} // namespace dusk
