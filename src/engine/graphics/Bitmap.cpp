/*
 * Samples, shrinks and saves pixels held as tightly packed rows with the bottom row first. Halved
 * and SavePng leave the bitmap itself alone and work on new buffers.
 */
#include "engine/graphics/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace dusk {

glm::ivec4 Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &Pixels.at(static_cast<std::size_t>(y * Stride() + x * BytesPerPixel));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(Size / 2, 1));
    // On a side one pixel long the neighbour offset is 0, so the pixel is averaged with itself
    // instead of reading past the end. On an odd side the last row or column is left out: a width
    // of 5 gives 2, made from columns 0 to 3.
    const int right = Size.x > 1 ? BytesPerPixel : 0;
    const int up = Size.y > 1 ? Stride() : 0;
    std::uint8_t* mean = half.Pixels.data();
    for (int y = 0; y < half.Size.y; ++y) {
        const std::uint8_t* byte = &Pixels[static_cast<std::size_t>(2 * y * Stride())];
        // The channel loop has already moved byte on by one pixel, so this step makes it two.
        for (int x = 0; x < half.Size.x; ++x, byte += BytesPerPixel) {
            for (int channel = 0; channel < BytesPerPixel; ++channel, ++byte) {
                *mean++ = static_cast<std::uint8_t>((byte[0] + byte[right] + byte[up] + byte[up + right] + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The colours are premultiplied, so making alpha full without touching them is the same as
    // laying the picture on black.
    std::vector<std::uint8_t> opaque = Pixels;
    for (std::size_t alpha = BytesPerPixel - 1; alpha < opaque.size(); alpha += BytesPerPixel) {
        opaque[alpha] = UINT8_MAX;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(Size.x);
    image.height = static_cast<png_uint_32>(Size.y);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The negative stride tells libpng that the bottom row comes first in memory.
    if (!png_image_write_to_file(&image, file.c_str(), 0, opaque.data(), -Stride(), nullptr)) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), image.message));
    }
}

} // namespace dusk
