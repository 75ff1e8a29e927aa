#pragma once

#include "content/StoryIds.h"
#include "content/bundles/AssetLoaderHelper.h"

#include <any>
#include <vector>

namespace dusk {

/// One open bundle, and the asset taken from it.
class PrefabData {
public:
    PrefabData(std::string id, Bundle bundle) : Id(std::move(id)), _bundle(std::move(bundle)) {}

    std::string HashFile;
    /// The bundle's name within its story.
    std::string Id;

    bool IsOpen() const { return _bundle.IsOpen(); }

    /// Empty when the bundle is absent or holds another kind of asset.
    template <class T>
    Asset<T> LoadIfNeed() {
        if (const auto* cached = std::any_cast<Asset<T>>(&_cached); cached && *cached) {
            return *cached;
        }
        return _cached.emplace<Asset<T>>(AssetLoaderHelper::LoadMainAsset<T>(_bundle));
    }

    /// Forgets the asset and closes the bundle.
    void Unload();

private:
    std::any _cached;
    Bundle _bundle;
};

/// The open bundles of one story. Each stays open from its first request until it is released.
class PrefabContent {
public:
    std::string StoryId = StoryIds.front();

    /// The story's folder in the cache.
    std::string StoryPath() const;

    /// The `Prefab` or `AudioClip` of that bundle, or an empty handle. An absent bundle is looked for again next time.
    template <class T>
    Asset<T> GetPrefab(const std::string& id) {
        return OpenEntry(id).LoadIfNeed<T>();
    }

    /// Prepares for the request of those of these bundles that are not open.
    void ReadAhead(std::vector<std::string> ids) const;

    /// What was taken from a bundle stays usable after these, for as long as it is held.
    void RemoveAsset(const std::string& id);
    void CleatAllCache();

private:
    PrefabData& OpenEntry(const std::string& id);

    std::vector<PrefabData> _assets;

    BOOST_DESCRIBE_CLASS(PrefabContent, (), (StoryId), (), ())
};

} // namespace dusk
