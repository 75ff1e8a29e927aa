#pragma once

#include "engine/core/Bytes.h"

#include <string>

namespace dusk {

class PackCache;

struct RasterOptions {
    /// Cuts away the transparent border.
    bool Crop = false;
    /// Small pictures are lossless anyway.
    bool Lossless = false;
};

/// The part of a drawing that a picture shows, in pixels from the drawing's top left corner.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct RasterPicture {
    PixelBox Box;
    Bytes Webp;
};

/// Renders a self-contained SVG at its own size.
RasterPicture Rasterise(const std::string& svg, RasterOptions options, const PackCache& cache);

} // namespace dusk
