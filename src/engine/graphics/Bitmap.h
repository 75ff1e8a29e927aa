#pragma once

#include "engine/graphics/Screen.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dusk {

/// Pixels in memory: red, green, blue and alpha bytes, premultiplied, bottom row first.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    Bitmap() = default;
    explicit Bitmap(PixelSize size) : Size(size), Pixels(static_cast<std::size_t>(Stride()) * size.y) {}

    int Stride() const { return Size.x * BytesPerPixel; }
    glm::ivec4 At(int x, int y) const;
    /// The next mipmap: half as wide and high, rounded down, but at least a pixel.
    Bitmap Halved() const;

    /// Saves the picture as it looks on black. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    PixelSize Size{0};
    std::vector<std::uint8_t> Pixels;
};

} // namespace dusk
