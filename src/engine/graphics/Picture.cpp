/*
 * Keeps a WebP file in its compressed form and decodes it on request, at any size. The constructor
 * reads only the header for size and transparency; Decode does the costly work and leaves the
 * picture unchanged, so it can be repeated.
 */
#include "engine/graphics/Picture.h"

#include "engine/core/Log.h"

#include <webp/decode.h>

namespace dusk {
namespace {

const std::uint8_t* DataOf(const Bytes& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

void Check(VP8StatusCode status, const std::string& name) {
    if (status != VP8_STATUS_OK) {
        throw DataError("the picture \"" + name + "\" is damaged");
    }
}

} // namespace

Picture::Picture(const AssetFile& file) : _name(file.Name) {
    Guarded([&] {
        _compressed = file.Read();
        WebPBitstreamFeatures features{};
        Check(WebPGetFeatures(DataOf(_compressed), _compressed.size(), &features), _name);
        // Set only once the header has passed the check. A failure before this leaves the size at
        // zero, which is what IsBroken looks for.
        _size = {features.width, features.height};
        _isOpaque = !features.has_alpha;
        _contentKey = std::hash<Bytes>()(_compressed);
    });
}

Bitmap Picture::Decode(PixelSize size, PixelLayout layout) const {
    const bool forDrawing = layout == PixelLayout::BottomUpPremultiplied;
    Bitmap bitmap(size);
    WebPDecoderConfig config{};
    WebPInitDecoderConfig(&config);
    config.options.flip = forDrawing;
    config.options.use_scaling = size != _size;
    config.options.scaled_width = size.x;
    config.options.scaled_height = size.y;
    // In libwebp the lower case letters of MODE_rgbA mean premultiplied colours, and MODE_RGBA
    // means straight ones.
    config.output.colorspace = forDrawing ? MODE_rgbA : MODE_RGBA;
    // The decoder writes straight into the bitmap, which must therefore have exactly the scaled
    // size and outlive the call.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {bitmap.Pixels.data(), bitmap.Stride(), bitmap.Pixels.size()};
    Check(WebPDecode(DataOf(_compressed), _compressed.size(), &config), _name);
    return bitmap;
}

} // namespace dusk
