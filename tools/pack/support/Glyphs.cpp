/*
 * Finds out which character of a text a font cannot show. The caller supplies the test for missing
 * glyphs, so the same search serves a label and a bare font; `ExpectEveryTypefaceHas` runs it
 * against each entry of `Typefaces`.
 */
#include "pack/support/Glyphs.h"

#include "engine/data/AssetLoading.h"
#include "engine/graphics/text/ShapedText.h"
#include "pack/support/Typefaces.h"
#include "pack/support/YamlNode.h"

#include <boost/locale/utf.hpp>
#include <fmt/format.h>

namespace dusk {

std::string NameMissingCharacter(std::string_view text, const std::function<bool(std::string_view)>& lacks) {
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        // Decoding moves `at` past the whole character, so `start` to `at` spans all its bytes,
        // two for "é".
        const auto code = boost::locale::utf::utf_traits<char>::decode(at, text.end());
        const std::string_view character(start, at);
        if (lacks(character)) {
            return fmt::format("the character {} (U+{:04X})", character, static_cast<std::uint32_t>(code));
        }
    }
    // Only in combination with its neighbours, as a mark over a letter may be.
    return "one of these characters";
}

void ExpectEveryTypefaceHas(const YamlNode& text) {
    for (const auto& [name, file] : Typefaces) {
        const Asset<Font> font = FindAsset<Font>(name);
        const auto lacks = [&](std::string_view part) { return ShapedText(*font, part, false).HasMissingGlyphs(); };
        if (lacks(text.Text())) {
            text.Fail(fmt::format("the font \"{}\" lacks {}", name, NameMissingCharacter(text.Text(), lacks)));
        }
    }
}

} // namespace dusk
