#pragma once

#include "pack/PackOptions.h"

namespace dusk {

/// Turns an assets folder into the game's resources, bundles and manifest, and checks them with the game's own code.
/// Throws `PackError` with the faults it found. It makes a `RunContext`, so no engine may be running.
void PackAssets(const PackOptions& options);

} // namespace dusk
