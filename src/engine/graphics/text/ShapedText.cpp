/*
 * Turns text into glyphs once, then breaks them into lines as often as asked. The constructor
 * gives each glyph a role, and from there on roles and advances alone decide where lines end. Wrap
 * takes each line from FindLineEnd, which consults MayBreakBefore, and Fit repeats Wrap at smaller
 * sizes until FitsIn agrees. Advances are fractions of the font size, so one shaping serves every
 * size.
 */
#include "engine/graphics/text/ShapedText.h"

#include "engine/graphics/text/RichText.h"

#include <algorithm>

namespace dusk {
namespace {

/// Lets text fit the very size it was measured to, in spite of rounding.
constexpr float Slack = 0.05f;
constexpr float ShrinkStep = 1;

ShapedText::Role RoleOf(std::string_view rest) {
    using enum ShapedText::Role;
    if (rest.starts_with('\n')) {
        return NewLine;
    }
    if (rest.starts_with(' ') || rest.starts_with('\t') || rest.starts_with('\r')) {
        return Space;
    }
    if (rest.starts_with('/')) {
        return Slash;
    }
    return rest.starts_with('-') || rest.starts_with("–") || rest.starts_with("—") ? Dash : Letter;
}

} // namespace

bool TextBlock::FitsIn(Vec2 room) const {
    // Wrap already lets a line exceed the width by one Slack; the second covers rounding in the
    // summed width.
    return Lines.empty() || (!SplitsWord && Size.x <= room.x + 2 * Slack && Size.y <= room.y + Slack);
}

ShapedText::ShapedText(const Font& font, std::string_view text, bool italic, bool isRich) {
    for (const TextRun& run : isRich ? ParseRichText(text) : std::vector<TextRun>{{.Text = text}}) {
        const bool slanted = italic || run.Italic;
        for (const ShapedGlyph& shape : font.Shape(run.Text, slanted)) {
            _glyphs.push_back({shape, RoleOf(run.Text.substr(shape.Cluster)), slanted, run.Tint});
        }
    }
}

bool ShapedText::HasMissingGlyphs() const {
    return std::ranges::any_of(_glyphs,
                               [](const Glyph& glyph) { return glyph.Kind == Role::Letter && glyph.Shape.Index == 0; });
}

TextBlock ShapedText::Wrap(float fontSize, float width, float lineSpacing) const {
    TextBlock block{.FontSize = fontSize, .LineStep = fontSize * TextBlock::LineHeight * lineSpacing};
    for (std::size_t first = 0; first < _glyphs.size();) {
        const std::size_t end = FindLineEnd(first, (width + Slack) / fontSize, block.SplitsWord);
        TextLine line{first, end};
        while (line.End > first && _glyphs[line.End - 1].Kind == Role::Space) {
            --line.End;
        }
        for (std::size_t i = first; i < line.End; ++i) {
            line.Width += _glyphs[i].Shape.Advance * fontSize;
        }
        block.Size.x = std::max(block.Size.x, line.Width);
        // The first line takes the plain height and later ones a whole step: at size 20 and
        // spacing 2, three lines make 25 + 50 + 50 = 125.
        block.Size.y += block.Lines.empty() ? fontSize * TextBlock::LineHeight : block.LineStep;
        block.Lines.push_back(line);
        // Skips the line break itself, so two in a row give an empty line, while one at the very
        // end adds none.
        first = end < _glyphs.size() && _glyphs[end].Kind == Role::NewLine ? end + 1 : end;
    }
    return block;
}

TextBlock ShapedText::Fit(float fontSize, float minSize, Vec2 room, float lineSpacing) const {
    TextBlock block = Wrap(fontSize, room.x, lineSpacing);
    while (!block.FitsIn(room) && block.FontSize > minSize) {
        // Lands exactly on the minimum: from 14.5 down to 12, the sizes tried are 14.5, 13.5, 12.5
        // and 12.
        block = Wrap(std::max(minSize, block.FontSize - ShrinkStep), room.x, lineSpacing);
    }
    return block;
}

bool ShapedText::MayBreakBefore(std::size_t index) const {
    const auto is = [this](std::size_t at, Role role) { return at < _glyphs.size() && _glyphs[at].Kind == role; };
    if (is(index - 1, Role::Slash)) {
        return is(index, Role::Letter);
    }
    if (is(index - 1, Role::Space)) {
        // A dash between words never starts a line; one that opens a word, as a minus does, may.
        return is(index, Role::Letter) || (is(index, Role::Dash) && is(index + 1, Role::Letter));
    }
    // A dash allows a break only between letters: "well-known" may break before the "k", while
    // "-5" and "a--b" stay whole.
    return index > 1 && is(index - 2, Role::Letter) && is(index - 1, Role::Dash) && is(index, Role::Letter);
}

std::size_t ShapedText::FindLineEnd(std::size_t first, float width, bool& splitsWord) const {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t i = first; i < _glyphs.size(); ++i) {
        if (_glyphs[i].Kind == Role::NewLine) {
            return i;
        }
        if (i > first && MayBreakBefore(i)) {
            lastBreak = i;
        }
        pen += _glyphs[i].Shape.Advance;
        // Spaces may hang over the edge, since Wrap trims them. The first glyph is taken however
        // wide it is; otherwise the line would end where it began and Wrap would never advance.
        if (pen > width && i > first && _glyphs[i].Kind != Role::Space) {
            splitsWord = splitsWord || lastBreak == first;
            return lastBreak == first ? i : lastBreak;
        }
    }
    return _glyphs.size();
}

} // namespace dusk
