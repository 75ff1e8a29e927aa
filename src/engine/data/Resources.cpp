#include "engine/data/Resources.h"

#include <fstream>
#include <sstream>

namespace dusk {
namespace {

RunWide<std::set<std::shared_ptr<void>>> kept;

} // namespace

bool ResourceFolder::Contains(const std::string& file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(_folder / file, ignored);
}

Bytes ResourceFolder::Read(const std::string& file) const {
    const std::ifstream stream(_folder / file, std::ios::binary);
    if (!stream) {
        throw DataError("Cannot read the resource " + (_folder / file).string());
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void KeepForRun(std::shared_ptr<void> asset) {
    kept->insert(std::move(asset));
}

} // namespace dusk
