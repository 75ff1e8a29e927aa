#pragma once

#include "engine/data/JsonFwd.h"
#include "pack/support/FileSet.h"

#include <functional>
#include <vector>

namespace dusk {

/// What a run has packed so far.
struct PackOutput {
    FileSet Resources;
    /// By bundle id.
    FileSet Bundles;
    /// These read packed data with the game's own code, so they run on the main thread once all of it is in place.
    std::vector<std::function<void()>> Checks;

    /// Gives the config's path among the resources.
    std::string AddConfig(const std::string& name, const Json& config);
    void Merge(PackOutput other);
};

} // namespace dusk
