/*
 * Runs the shipped story data end to end instead of a sample. One test downloads a bundle through
 * a local server and reads it back through the container; the other migrates saved data and looks
 * for a record of each story.
 */
#include "app/Servers.h"
#include "content/ContentContainer.h"
#include "content/StoryIds.h"
#include "content/configs/RuntimeConfig.h"
#include "content/download/FileNetworkServices.h"
#include "engine/io/Preferences.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/backends/PlayerPrefsDataBase.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using ShippedContentTest = EngineFixture;

TEST_F(ShippedContentTest, AStoryIsDownloadedFromTheLocalCdnVerifiedOpenedAndReadInBothLanguages) {
    ProvideServers({});
    LoadScene(R"([{"name": "Services", "components": {
        "ContentContainer": {"contentGraph": "stories/fourth/graph", "prefabContent": "stories/fourth/bundles"}}}])");
    const auto& content = Find<ContentContainer>("Services");
    const std::string music = content.GetScene({})->BackgroundMusicId;
    // The manifest row supplies both the server id and the hash, so the download is checked
    // against what the manifest promises.
    const FileHash* row = RuntimeConfig::Get()->FindHash("Fourth/" + music);
    ASSERT_NE(row, nullptr);

    FileNetworkServices downloads;
    bool isLoaded = false;
    downloads.DownloadFile(row->FileServerId, row->Hash, [&](bool success) { isLoaded = success; }, {}, {}, {});
    // The clip can be read only after the bundle is stored, so frames run until success is
    // reported.
    RunUntil([&] { return isLoaded; });

    EXPECT_GT(content.GetAudioClip(music)->Length(), 10);
    const std::string line = content.GetSentence({})->Id;
    EXPECT_THAT(content.GetLanguage()->GetText(line), testing::ContainsRegex("[a-z]"));
    EXPECT_THAT(content.GetRuLanguage()->GetText(line), testing::HasSubstr("о"));
}

TEST_F(ShippedContentTest, AMigrationCoversEveryStory) {
    LoadScene("[]");
    DataBaseProxy::Instance().MigrateDataFromGraphToNewSavable(PlayerPrefsDataBase(),
                                                               std::make_shared<PlayerPrefsDataBase>());
    // Looping over StoryIds brings a newly added story into the check without a change here.
    for (const std::string& storyId : StoryIds) {
        EXPECT_TRUE(Prefs().HasKey(storyId)) << storyId;
    }
}

} // namespace
} // namespace dusk
