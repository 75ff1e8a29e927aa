#pragma once

#include "pack/PackOptions.h"
#include "pack/PackOutput.h"

namespace dusk {

class PrefabLibrary;

/// Packs the scenes, prefabs, configs, interface texts, shaders and fonts.
void PackDataFiles(const PackOptions& options, const PrefabLibrary& prefabs, PackOutput& output);

} // namespace dusk
