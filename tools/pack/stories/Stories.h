#pragma once

#include "pack/PackOutput.h"

namespace dusk {

class PrefabLibrary;
struct PackedMedia;

/// Packs the configs and bundles of the stories that "index.yaml" in `folder` lists. The checks that it leaves in
/// `output` refer to `media` and `prefabs`.
void PackStories(const std::filesystem::path& folder, const PackedMedia& media, const PrefabLibrary& prefabs,
                 PackOutput& output);

} // namespace dusk
