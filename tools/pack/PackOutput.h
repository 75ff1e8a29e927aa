#pragma once

#include "pack/support/FileSet.h"

#include <functional>
#include <vector>

namespace dusk {

/// What a run has packed so far.
struct PackOutput {
    FileSet Resources;
    /// By bundle id.
    FileSet Bundles;
    /// These read packed data with the game's own code, so they wait until all of it is in place.
    std::vector<std::function<void()>> Checks;
};

} // namespace dusk
