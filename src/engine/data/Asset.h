#pragma once

#include "engine/core/Ref.h"
#include "engine/data/AssetSource.h"

#include <memory>
#include <string>

namespace dusk {

/// A shared handle to a config record, picture, sound, font or prefab. Data files write it as the asset's name.
/// The asset is loaded when the handle is first followed, on the main thread; following an empty handle throws.
template <class T>
class Asset {
public:
    using Loader = std::shared_ptr<T> (*)(const AssetFile&);

    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(AssetFile file, Loader loader) : _file(std::move(file)), _loader(loader) {}
    /// Wraps an asset that was made in memory; `name` is what the handle is written as.
    Asset(std::shared_ptr<T> loaded, std::string name = {})
        : _file{nullptr, std::move(name), {}}, _loaded(std::move(loaded)) {}

    /// The asset itself, or null for an empty handle. This is the form to hand to a task.
    const std::shared_ptr<T>& Shared() const {
        if (!_loaded && _loader) {
            _loaded = _loader(_file);
        }
        return _loaded;
    }
    T* Get() const { return Shared().get(); }

    T* operator->() const {
        if (!*this) {
            ThrowEmptyHandle(typeid(Asset));
        }
        return Get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _loader || _loaded; }

    const std::string& Name() const { return _file.Name; }

    bool operator==(const Asset& other) const {
        return _loader && other._loader ? _file == other._file : Shared() == other.Shared();
    }

private:
    AssetFile _file;
    Loader _loader = nullptr;
    mutable std::shared_ptr<T> _loaded;
};

} // namespace dusk
