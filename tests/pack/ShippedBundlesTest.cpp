/*
 * Walks the stories listed in StoryIds and checks that the bundles they name can be had. The test
 * gathers names from chapters, scenes, lines and actors into sets, and ExpectBundles then looks up
 * each name in the runtime config, compares the hash and loads the asset.
 */
#include "content/StoryIds.h"
#include "content/bundles/AssetBundlePath.h"
#include "content/configs/RuntimeConfig.h"
#include "content/model/ContentGraph.h"
#include "content/model/StoryFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using ShippedBundlesTest = EngineFixture;

template <class T>
void ExpectBundles(const std::string& storyId, const std::set<std::string>& names) {
    for (const std::string& name : names) {
        // A scene without music or a line without an extra sound gives an empty name, which asks
        // for no bundle.
        if (name.empty()) {
            continue;
        }
        const std::string id = storyId + "/" + name;
        const FileHash* row = RuntimeConfig::Get()->FindHash(id);
        // The next check reads through this pointer, so it must stop here. It ends only this
        // helper; the test goes on with the next set.
        ASSERT_TRUE(row) << id;
        const std::string file = AssetBundlePath::GetClientStreaming(id);
        // Hashes the bytes on disk anew, so a bundle that changed without its row in the manifest
        // is caught.
        EXPECT_EQ(row->Hash, AssetBundlePath::BytesToHash(ReadFile(file))) << id;
        EXPECT_TRUE(Bundle::Open(file).Load<T>()) << id;
    }
}

TEST_F(ShippedBundlesTest, EveryBundleThatAChapterAsksForIsInTheManifestAndHoldsItsKind) {
    ExpectBundles<Prefab>(AssetBundlePath::Common, {AssetBundlePath::Common});
    for (const std::string& storyId : StoryIds) {
        const ContentGraph& story = *FindAsset<ContentGraph>(GraphConfigName(storyId));
        // Sets, as many lines share a speaker or a sound and each bundle needs to be opened only
        // once per story.
        std::set<std::string> templates;
        std::set<std::string> clips;
        for (const Chapter& chapter : story.Chapters()) {
            for (const SceneDialog& scene : chapter.SceneDialogs()) {
                templates.insert(scene.EnvironmentPrefabId);
                clips.insert(scene.BackgroundMusicId);
                for (const Sentence& sentence : scene.Sentences()) {
                    const Actor& actor = story.AllActors->GetActor(sentence.ActorId);
                    // Both variants are gathered for every speaker, whatever the line.
                    templates.insert(actor.ViewBundleId(PrefabVariantType::white));
                    templates.insert(actor.ViewBundleId(PrefabVariantType::afro));
                    clips.insert(sentence.ExtraSoundId);
                }
            }
        }
        ExpectBundles<Prefab>(storyId, templates);
        ExpectBundles<AudioClip>(storyId, clips);
    }
}

} // namespace
} // namespace dusk
