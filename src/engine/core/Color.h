#pragma once

#include <optional>
#include <string_view>

namespace dusk {

/// Straight (not premultiplied) red, green, blue and alpha from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color TransparentWhite() { return {1, 1, 1, 0}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float amount);

} // namespace dusk
