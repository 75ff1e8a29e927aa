/*
 * Hands out one shared object per file while somebody holds it.
 */
#include "engine/data/AssetSource.h"

namespace dusk {

std::shared_ptr<void> AssetSource::Share(const std::string& file, const std::function<std::shared_ptr<void>()>& load) {
    std::shared_ptr<void> asset = _shared[file].lock();
    if (!asset) {
        asset = load();
        // Stored only after `load` returns, so a load that throws is tried again.
        _shared[file] = asset;
    }
    return asset;
}

} // namespace dusk
