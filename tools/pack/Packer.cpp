/*
 * Packs the assets in two rounds: everything is built in memory and written to the unchecked
 * folder, the checks read it there, and only then is the same output written to the folders that
 * the game reads. Where a write lands depends on the global `App()`, so pointing that elsewhere
 * redirects `WriteAll` without packing again.
 */
#include "pack/Packer.h"

#include "app/GameComponents.h"
#include "content/StoryIds.h"
#include "content/bundles/AssetBundlePath.h"
#include "content/configs/RuntimeConfig.h"
#include "content/text/LetterCase.h"
#include "engine/EngineComponents.h"
#include "engine/data/RecordJson.h"
#include "engine/data/Resources.h"
#include "engine/host/Application.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "pack/objects/PrefabLibrary.h"
#include "pack/resources/DataFiles.h"
#include "pack/resources/PackedMedia.h"
#include "pack/stories/Stories.h"
#include "pack/support/PackFaults.h"

namespace dusk {
namespace {

Application ApplicationIn(const std::filesystem::path& out) {
    return {"", {}, out / "resources", out / "streaming"};
}

/// As much of the engine as reading data needs. Nothing that the packer builds ever wakes.
void ProvideEngine(const std::filesystem::path& out) {
    Provide<Application>(ApplicationIn(out));
    Provide<ResourceFolder>(App().ResourceFolder);
    ComponentRegistry& registry = Provide<ComponentRegistry>();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    Provide<World>();
}

/// Makes the application's streaming folder hold exactly the bundles, with a folder for each story.
void WriteBundles(const FileSet& bundles) {
    const std::filesystem::path root = AssetBundlePath::Streaming();
    std::filesystem::create_directories(root / AssetBundlePath::Common);
    for (const std::string& storyId : StoryIds) {
        std::filesystem::create_directories(root / ToLower(storyId));
    }
    MirrorToFolder(bundles, root);
}

void WriteAll(const PackOutput& output) {
    WriteBundles(output.Bundles);
    MirrorToFolder(output.Resources, App().ResourceFolder);
}

} // namespace

void PackAssets(const PackOptions& options) {
    const RunContext context;
    const std::filesystem::path unchecked = options.Out / UncheckedFolder;
    ProvideEngine(unchecked);

    const PrefabLibrary prefabs(options.Assets);
    const PackedMedia media = PackedMedia::Render(options);
    PackOutput output{media.Resources()};
    PackDataFiles(options, prefabs, output);
    PackStories(options.Assets / "stories", media, prefabs, output);
    // The bundles go to disk before the manifest is made, because `FindAllHashIds` is handed
    // nothing of `output`. Keep this order.
    WriteBundles(output.Bundles);
    RuntimeConfig manifest;
    manifest.FindAllHashIds();
    output.AddConfig(RuntimeConfig::ResourceName, ToJson(manifest));
    // Writes the bundles again, now together with the resources, the manifest among them.
    WriteAll(output);

    // Each check runs even if an earlier one failed, so one run can report several faults.
    PackFaults faults;
    for (const auto& check : output.Checks) {
        faults.Try(check);
    }
    // Throwing here leaves the unchecked folder in place and the game's folders untouched.
    faults.ThrowIfAny();

    // From here on the writes go to the real folders. Nothing is rebuilt, so they get what the
    // checks have seen.
    App() = ApplicationIn(options.Out);
    WriteAll(output);
    std::filesystem::remove_all(unchecked);
}

} // namespace dusk
