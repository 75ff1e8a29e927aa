/*
 * Turns hex colour text into four float channels and blends two colours. Parsing packs the digits
 * into one 32-bit number, red in the top byte and alpha in the lowest, then divides each byte by
 * 255.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace dusk {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // An early stop, as at the G of "#12G456", refuses the whole text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float amount) {
    return {std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
            std::lerp(from.A, to.A, amount)};
}

} // namespace dusk
