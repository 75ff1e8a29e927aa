#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dusk {

/// The glyphs from `First` up to `End`, without the spaces at which the line was broken.
struct TextLine {
    std::size_t First = 0;
    std::size_t End = 0;
    float Width = 0;
};

/// Text broken into lines. Lengths are in canvas units.
struct TextBlock {
    /// Every font gets the same line box, in fractions of its size, so that changing the font moves nothing.
    static constexpr float LineHeight = 1.25f;
    static constexpr float Ascent = 0.95f;

    std::vector<TextLine> Lines;
    float FontSize = 0;
    /// From one baseline to the next.
    float LineStep = 0;
    Vec2 Size{0};
    /// A word was wider than a whole line.
    bool SplitsWord = false;

    bool FitsIn(Vec2 room) const;
};

/// Rich text turned into glyphs once, to be wrapped at any size and width. The result is the same at every window size.
class ShapedText {
public:
    enum class Role { Letter, Space, Dash, Slash, NewLine };

    struct Glyph {
        ShapedGlyph Shape;
        Role Kind = Role::Letter;
        bool Italic = false;
        std::optional<Color> Tint;
    };

    ShapedText() = default;
    /// Plain text is shown as it is, with what would be a tag in rich text.
    ShapedText(const Font& font, std::string_view text, bool italic, bool isRich = true);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    /// Whether the font lacks one of the characters.
    bool HasMissingGlyphs() const;

    /// Breaks lines at "\n", at spaces, after hyphens and dashes, after a slash that a letter follows (as in a path),
    /// and within a word only when there is no other way.
    TextBlock Wrap(float fontSize, float width, float lineSpacing = 1) const;
    /// Wraps at the largest size from `fontSize` down to `minSize` that fits, or else at `minSize`.
    TextBlock Fit(float fontSize, float minSize, Vec2 room, float lineSpacing = 1) const;

private:
    bool MayBreakBefore(std::size_t index) const;
    std::size_t FindLineEnd(std::size_t first, float width, bool& splitsWord) const;

    std::vector<Glyph> _glyphs;
};

} // namespace dusk
