#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace dusk {

/// Colours by the names that layers use in `var(--NAME, FALLBACK)`.
using LayerPalette = std::map<std::string, std::string, std::less<>>;

/// The file's text with the SVG files that its `<image>` elements name inlined, so that it stands alone.
std::string ReadSvgWithImages(const std::filesystem::path& file);

/// The picture as an element to nest in another: in the palette's colours, and with `idPrefix` before each of its ids.
std::string NestSvg(std::string_view svg, const LayerPalette& palette, std::string_view idPrefix);

} // namespace dusk
