#include "pack/Packer.h"

#include "app/GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/data/Resources.h"
#include "engine/host/Application.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "pack/objects/PrefabLibrary.h"
#include "pack/resources/DataFiles.h"
#include "pack/resources/PackedMedia.h"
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

} // namespace

void PackAssets(const PackOptions& options) {
    const RunContext context;
    ProvideEngine(options.Out);

    const PrefabLibrary prefabs(options.Assets);
    const PackedMedia media = PackedMedia::Render(options);
    PackOutput output{media.Resources()};
    PackDataFiles(options, prefabs, output);
    MirrorToFolder(output.Resources, App().ResourceFolder);

    PackFaults faults;
    for (const auto& check : output.Checks) {
        faults.Try(check);
    }
    faults.ThrowIfAny();
}

} // namespace dusk
