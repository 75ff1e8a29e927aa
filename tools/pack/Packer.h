#pragma once

#include "pack/PackOptions.h"

namespace dusk {

/// The folder of the output where a run writes what it packs for the checks to read. The game reads only the folders
/// "resources" and "streaming" beside it, which get nothing until every check has passed.
constexpr const char* UncheckedFolder = "unchecked";

/// Turns an assets folder into the game's resources, bundles and manifest, and checks them with the game's own code.
/// Throws `PackError` with the faults it found, and then leaves the folders that the game reads as they were. It makes
/// a `RunContext`, so no engine may be running.
void PackAssets(const PackOptions& options);

} // namespace dusk
