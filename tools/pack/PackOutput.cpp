/*
 * Collects packed files and checks, and joins the output of separate steps into one.
 */
#include "pack/PackOutput.h"

#include "engine/data/RecordJson.h"

namespace dusk {

std::string PackOutput::AddConfig(const std::string& name, const Json& config) {
    std::string path = "configs/" + name + ".json";
    // A second config of the same name replaces the first.
    Resources[path] = DumpJson(config);
    return path;
}

void PackOutput::Merge(PackOutput other) {
    Resources.merge(other.Resources);
    Bundles.merge(other.Bundles);
    std::ranges::move(other.Checks, std::back_inserter(Checks));
}

} // namespace dusk
