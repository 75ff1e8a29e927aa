#pragma once

#include "engine/data/AssetLoading.h"

#include <filesystem>
#include <memory>

namespace dusk {

/// A handle to a downloaded zip of one template with its pictures, or of one sound. Copies share the one bundle, which
/// closes at the latest with the last of them; a default-made handle is closed. Main thread only.
///
/// The file is read once, at opening, so it may be replaced or deleted afterwards.
class Bundle {
public:
    static constexpr const char* MainAsset = "main";

    /// Throws `DataError`, naming the file, for one that is missing, broken or hostile.
    static Bundle Open(const std::filesystem::path& file);
    static void CloseAll();
    /// Has tasks read these files and parse their templates, so that opening one costs the frame next to nothing.
    /// It only saves time: a fault shows at the opening. Files that an earlier call named are forgotten.
    static void ReadAhead(const std::vector<std::filesystem::path>& files);

    bool IsOpen() const { return _contents && *_contents; }
    /// Assets already loaded, and objects copied from them, stay usable; the memory goes with the last of those.
    void Close();

    /// The bundle's asset; an empty handle when the bundle is closed or holds another kind.
    /// Following the handle throws `DataError` if the asset's own bytes are damaged.
    template <class T>
    Asset<T> Load() const {
        AssetFile file{IsOpen() ? *_contents : nullptr, MainAsset, T::PathOf(MainAsset)};
        const bool isThere = file.Source && file.Source->Contains(file.Path);
        return isThere ? Asset<T>(std::move(file), LoadAssetFile<T>) : Asset<T>();
    }

private:
    /// Null once the bundle is closed.
    using Contents = std::shared_ptr<AssetSource>;

    static inline RunWide<std::vector<std::weak_ptr<Contents>>> _opened;

    std::shared_ptr<Contents> _contents;
};

} // namespace dusk
