#pragma once

#include "engine/io/Bundle.h"

#include <string>
#include <vector>

namespace dusk {

/// Opens the bundle `id` of a story's folder. A closed handle stands for a bundle that is not to be had.
class AssetLoaderHelper {
public:
    /// From the download cache. A file that is there but unusable is logged and raises the load warning.
    static Bundle GetPrefabFromCache(const std::string& id, const std::string& storyPath);
    static Bundle GetAssetBundle(const std::string& id, const std::string& storyPath) {
        return GetPrefabFromCache(id, storyPath);
    }

    /// Prepares for opening these from the download cache.
    static void ReadAhead(const std::vector<std::string>& ids, const std::string& storyPath);

    static Bundle GetPrefabFromStreamingAssets(const std::string& id, const std::string& storyPath);
    /// The content hash of the streaming copy; throws when there is none.
    static std::string GetHashFromFile(const std::string& id, const std::string& storyPath);

    /// The bundle's asset, already read. One that turns out damaged is treated like a damaged bundle.
    template <class T>
    static Asset<T> LoadMainAsset(const Bundle& bundle) {
        try {
            Asset<T> asset = bundle.Load<T>();
            asset.Get();
            return asset;
        } catch (const DataError& failure) {
            ReportDamage(failure);
            return nullptr;
        }
    }

    /// Shows the load warning, which offers to repair the cache.
    static void ShowErrorPopup();

private:
    static void ReportDamage(const DataError& failure);
};

} // namespace dusk
