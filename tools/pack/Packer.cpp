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

/// As much of the engine as reading data needs. Nothing that the packer builds ever wakes.
void ProvideEngine(const std::filesystem::path& out) {
    Provide<Application>(Application{"", {}, out / "resources", out / "streaming"});
    Provide<ResourceFolder>(App().ResourceFolder);
    ComponentRegistry& registry = Provide<ComponentRegistry>();
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    Provide<World>();
}

/// Writes the bundles, and gives the manifest of what was written.
RuntimeConfig PublishBundles(const FileSet& bundles) {
    const std::filesystem::path root = AssetBundlePath::Streaming();
    std::filesystem::create_directories(root / AssetBundlePath::Common);
    for (const std::string& storyId : StoryIds) {
        std::filesystem::create_directories(root / ToLower(storyId));
    }
    MirrorToFolder(bundles, root);
    RuntimeConfig manifest;
    manifest.FindAllHashIds();
    return manifest;
}

} // namespace

void PackAssets(const PackOptions& options) {
    const RunContext context;
    ProvideEngine(options.Out);

    const PrefabLibrary prefabs(options.Assets);
    const PackedMedia media = PackedMedia::Render(options);
    PackOutput output{media.Resources()};
    PackDataFiles(options, prefabs, output);
    PackStories(options.Assets / "stories", media, prefabs, output);
    output.AddConfig(RuntimeConfig::ResourceName, ToJson(PublishBundles(output.Bundles)));
    MirrorToFolder(output.Resources, App().ResourceFolder);

    PackFaults faults;
    for (const auto& check : output.Checks) {
        faults.Try(check);
    }
    faults.ThrowIfAny();
}

} // namespace dusk
