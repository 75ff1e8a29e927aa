#pragma once

#include "engine/data/Asset.h"
#include "engine/data/RecordJson.h"
#include "engine/data/Resources.h"

/// How a name becomes an asset.
///
/// A type that reads its own files (a picture, a prefab) has `static std::string PathOf(const std::string& name)` and
/// a constructor from `AssetFile`; it lives while a handle holds it. Any other type is a config: a described record
/// in "configs/NAME.json" that, once loaded, lives for the run.
namespace dusk {

template <class T>
concept ReadsOwnFile = requires(const std::string& name) { T::PathOf(name); };

/// The file in `source` if that has it, else in the resources.
AssetFile LocateAsset(const std::shared_ptr<AssetSource>& source, std::string name, std::string path);

template <class T>
std::shared_ptr<T> ReadConfig(const AssetFile& file, bool strict) {
    auto config = std::make_shared<T>();
    try {
        FromJson(ParseJson(file.Read()), *config, {file.Source, nullptr, strict});
    } catch (const DataError& failure) {
        throw DataError(file.Name + ": " + failure.what());
    }
    return config;
}

template <class T>
std::shared_ptr<T> LoadAssetFile(const AssetFile& file) {
    return std::static_pointer_cast<T>(file.Source->Share(file.Path, [&]() -> std::shared_ptr<void> {
        if constexpr (ReadsOwnFile<T>) {
            return std::make_shared<T>(file);
        } else {
            auto config = ReadConfig<T>(file, false);
            KeepForRun(config);
            return config;
        }
    }));
}

template <class T>
AssetFile LocateAsset(const std::shared_ptr<AssetSource>& source, const std::string& name) {
    if constexpr (ReadsOwnFile<T>) {
        return LocateAsset(source, name, T::PathOf(name));
    } else {
        return LocateAsset(source, name, "configs/" + name + ".json");
    }
}

/// The asset of that name in `source` or the resources; an empty handle when there is none.
template <class T>
Asset<T> FindAsset(const std::string& name, const std::shared_ptr<AssetSource>& source = nullptr) {
    AssetFile file = LocateAsset<T>(source, name);
    return file.Source->Contains(file.Path) ? Asset<T>(std::move(file), LoadAssetFile<T>) : Asset<T>();
}

template <class T>
struct JsonCodec<Asset<T>> {
    static void Read(const Json& json, Asset<T>& asset, const ReadContext& context) {
        std::string name;
        FromJson(json, name, context);
        if (name.empty()) {
            asset = {};
            return;
        }
        AssetFile file = LocateAsset<T>(context.Source, name);
        if (context.Strict && !file.Source->Contains(file.Path)) {
            throw DataError("there is no asset \"" + name + "\"");
        }
        asset = Asset<T>(std::move(file), LoadAssetFile<T>);
    }
    static Json Write(const Asset<T>& asset) { return asset.Name(); }
};

} // namespace dusk
