/*
 * Serves files from a folder on disk, and holds on to the assets that must last for the run.
 */
#include "engine/data/Resources.h"

#include "engine/io/Files.h"

namespace dusk {
namespace {

// A set of pointers, so keeping the same asset twice adds nothing.
RunWide<std::set<std::shared_ptr<void>>> kept;

} // namespace

bool ResourceFolder::Contains(const std::string& file) const {
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(_folder / file, ignored);
}

Bytes ResourceFolder::Read(const std::string& file) const {
    try {
        return ReadFile(_folder / file);
    } catch (const std::filesystem::filesystem_error&) {
        throw DataError("Cannot read the resource " + (_folder / file).string());
    }
}

void KeepForRun(std::shared_ptr<void> asset) {
    kept->insert(std::move(asset));
}

} // namespace dusk
