#include "engine/data/AssetLoading.h"

namespace dusk {

AssetFile LocateAsset(const std::shared_ptr<AssetSource>& source, std::string name, std::string path) {
    if (source && (source.get() == FindService<ResourceFolder>() || source->Contains(path))) {
        return {source, std::move(name), std::move(path)};
    }
    // A downloaded bundle may name a resource, but nothing outside them.
    if (name.starts_with('/') || name.find("..") != std::string::npos) {
        throw DataError("\"" + name + "\" is not an asset name");
    }
    return {Resources().shared_from_this(), std::move(name), std::move(path)};
}

} // namespace dusk
