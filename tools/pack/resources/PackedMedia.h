#pragma once

#include "pack/PackOptions.h"
#include "pack/art/Figure.h"
#include "pack/support/FileSet.h"

namespace dusk {

/// Every picture, figure and tune of an assets folder, rendered, by name.
struct PackedMedia {
    static PackedMedia Render(const PackOptions& options);

    /// What ships with the game. The rest reaches it only in bundles.
    FileSet Resources() const;

    /// Without the environments and the figures.
    std::map<std::string, Bytes> Pictures;
    std::map<std::string, Bytes> Environments;
    std::map<std::string, Figure> Figures;
    std::map<std::string, Bytes> Music;
    std::map<std::string, Bytes> Sounds;
};

} // namespace dusk
