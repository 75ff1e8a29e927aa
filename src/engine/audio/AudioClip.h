#pragma once

#include "engine/data/AssetSource.h"

#include <optional>
#include <string>

namespace dusk {

/// A sound or a piece of music. It stays packed: samples exist only while a source is playing it.
class AudioClip {
public:
    static std::string PathOf(const std::string& name) { return "audio/" + name + ".ogg"; }

    explicit AudioClip(AssetFile file) : _file(std::move(file)) {}

    const AssetFile& File() const { return _file; }
    /// In seconds; 0 for a file that is not a sound. The first call reads the file.
    double Length() const;

private:
    AssetFile _file;
    mutable std::optional<double> _length;
};

} // namespace dusk
