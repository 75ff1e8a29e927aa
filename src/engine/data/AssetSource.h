#pragma once

#include "engine/core/Bytes.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace dusk {

/// Packed data or a stored record is not what it should be.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Packed files by name: the game's resources, or the contents of a bundle.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Any thread may ask these two. `Read` throws `DataError` for a file that is missing or unreadable.
    virtual bool Contains(const std::string& file) const = 0;
    virtual Bytes Read(const std::string& file) const = 0;

    /// The one object made from `file`, shared for as long as anybody holds it.
    /// Main thread only, once that thread has the source.
    std::shared_ptr<void> Share(const std::string& file, const std::function<std::shared_ptr<void>()>& load);

private:
    std::map<std::string, std::weak_ptr<void>> _shared;
};

/// One file of a source. It keeps the source alive, so what was loaded from a bundle outlives the bundle's closing.
struct AssetFile {
    std::shared_ptr<AssetSource> Source;
    /// The asset's name, as data files write it.
    std::string Name;
    std::string Path;

    Bytes Read() const { return Source->Read(Path); }
    bool operator==(const AssetFile&) const = default;
};

} // namespace dusk
