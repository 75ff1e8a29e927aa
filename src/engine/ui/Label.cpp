/*
 * Shapes, fits and draws a text, doing each stage only when it is first needed. `Shaped` turns the
 * string into glyphs, `Fitted` breaks them into lines for a given room, and `DrawLines` walks
 * those lines, twice if there is a shadow. The results stay in `_measures`, which const methods
 * fill, so a setter that changes the text, font or slant has to clear them.
 */
#include "engine/ui/Label.h"

#include "engine/core/Log.h"
#include "engine/data/AssetLoading.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/text/GlyphAtlas.h"
#include "engine/scene/Transform.h"

namespace dusk {
namespace {

constexpr const char* DefaultFont = "sans";
/// As a fraction of the text's size.
constexpr float ShadowDrop = 0.06f;
/// Scaled text is rasterised at powers of this, so that a scale tween needs a few sizes and not one for every frame.
constexpr float ScaleStep = 1.25f;
constexpr float SmallestRasterScale = 0.25f;

/// 0 for the first of three alignments, a half for the second and 1 for the last.
float Fraction(auto alignment) {
    // Relies on the enumerators being numbered 0, 1 and 2.
    return static_cast<float>(alignment) / 2;
}

float RasterPixelsPerUnit(const Painter& painter) {
    if (painter.IsAligned) {
        return painter.PixelsPerUnit.y;
    }
    // The lower bound keeps the logarithm finite for an object scaled to 0. A scale of 1.5 is 1.82
    // steps, rounds to 2 and is rasterised at 1.5625.
    const float scale = std::max(painter.ToPixels.Scale().y / painter.PixelsPerUnit.y, SmallestRasterScale);
    return painter.PixelsPerUnit.y * std::pow(ScaleStep, std::round(std::log(scale) / std::log(ScaleStep)));
}

/// Draws the glyphs of one font and size: on whole pixels where it can, and else stretched from the nearest size.
class GlyphPen {
public:
    GlyphPen(const Painter& painter, const Font& font, float fontSize)
        : _painter(painter),
          _font(font),
          _pixelsPerUnit(RasterPixelsPerUnit(painter)),
          _pixelSize(fontSize * _pixelsPerUnit) {}

    void Draw(const ShapedText::Glyph& glyph, Vec2 pen, const Color& color) const {
        Affine place;
        int phase = 0;
        if (_painter.IsAligned) {
            const Vec2 pixel = _painter.ToPixels(pen);
            // Rounding comes before the floor so that the phase stays below `Phases`. With 4
            // phases, 10.3 becomes 41 steps, which is pixel 10 and phase 1, while 10.9 becomes 44
            // and carries over to pixel 11, phase 0.
            const float steps = std::round(pixel.x * GlyphAtlas::Phases);
            place.Origin = {std::floor(steps / GlyphAtlas::Phases), Rounded({pixel}).Min.y};
            phase = static_cast<int>(steps - place.Origin.x * GlyphAtlas::Phases);
        } else {
            // Shrinks raster pixels back to canvas units at the pen before the object's own
            // transform applies.
            place = _painter.ToPixels * Affine::Scaling(Vec2(1 / _pixelsPerUnit), pen);
        }
        const auto& entry = _painter.Glyphs.Find(_font, glyph.Shape.Index, glyph.Italic, _pixelSize, phase);
        _painter.List.AddQuad(place, entry.Area, entry.Uv, color);
    }

private:
    const Painter& _painter;
    const Font& _font;
    float _pixelsPerUnit;
    float _pixelSize;
};

} // namespace

void Label::SetText(std::string text) {
    ForgetMeasuresIf(SetVisible(_text, std::move(text)));
}

void Label::SetFont(Asset<Font> font) {
    if (SetVisible(_font, std::move(font))) {
        _measures = {};
    }
}

void Label::SetItalic(bool italic) {
    ForgetMeasuresIf(SetVisible(_italic, italic));
}

Vec2 Label::PreferredSize(float width) const {
    // Only the last width is remembered, so asking for two widths in turn wraps the text every
    // time.
    if (_measures.PreferredAt != width) {
        _measures.Preferred = Shaped().Wrap(_size, width, _lineSpacing).Size;
        _measures.PreferredAt = width;
    }
    return _measures.Preferred;
}

bool Label::Overflows() const {
    const Vec2 room = GetTransform().Size();
    return !Fitted(room).FitsIn(room);
}

Rect Label::TextArea(const Rect& area) const {
    const Vec2 size = Fitted(area.Size).Size;
    // The y axis points up, so the vertical fraction is turned round. Text 40 high in an area 100
    // high starts 60, 30 or 0 above the bottom.
    return {area.Min + (area.Size - size) * Vec2(Fraction(_align), 1 - Fraction(_verticalAlign)), size};
}

void Label::Draw(const Painter& painter) const {
    if (IsEmpty(Intersection(painter.ToPixels.BoundsOf(TextArea(painter.Area)), painter.Clip))) {
        return;
    }
    painter.List.Begin({.UsesGlyphs = true, .Clip = painter.Clip});
    if (_shadow.A > 0) {
        // At least one whole pixel: size 40 at 1.5 pixels a unit gives 3.6, so 4. It is drawn
        // first, so that the text lies over it.
        const float pixels = std::max(1.0f, std::round(_size * ShadowDrop * painter.PixelsPerUnit.y));
        DrawLines(painter, {0, -pixels / painter.PixelsPerUnit.y}, _shadow);
    }
    DrawLines(painter, Vec2(0), std::nullopt);
}

void Label::DrawLines(const Painter& painter, Vec2 offset, const std::optional<Color>& shadow) const {
    const TextBlock& block = Fitted(painter.Area.Size);
    const std::vector<ShapedText::Glyph>& glyphs = Shaped().Glyphs();
    const GlyphPen glyphPen(painter, *_measures.Face, block.FontSize);
    const Color plain = GetColor().WithAlpha(1);
    // The label's alpha goes in here, once, so that a fade also carries the shadow and the glyphs
    // with a colour of their own.
    const Color tint = painter.Tint.WithAlpha(painter.Tint.A * Alpha());
    // Whole pixels between the lines, or they would look unevenly spaced.
    const float lineStep = std::round(block.LineStep * painter.PixelsPerUnit.y) / painter.PixelsPerUnit.y;

    Vec2 pen(0, TextArea(painter.Area).Max().y - TextBlock::Ascent * block.FontSize + offset.y);
    for (const TextLine& line : block.Lines) {
        pen.x = painter.Area.Min.x + (painter.Area.Size.x - line.Width) * Fraction(_align) + offset.x;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const ShapedText::Glyph& glyph = glyphs[i];
            if (glyph.Kind != ShapedText::Role::Space) {
                glyphPen.Draw(glyph, pen + glyph.Shape.Offset * block.FontSize,
                              shadow.value_or(glyph.Tint.value_or(plain)) * tint);
            }
            // Spaces draw nothing but still move the pen.
            pen.x += glyph.Shape.Advance * block.FontSize;
        }
        pen.y -= lineStep;
    }
}

void Label::ForgetMeasuresIf(bool changed) {
    if (changed) {
        // The face depends on the font alone, so it is kept; `SetFont` drops it as well.
        _measures = {.Face = _measures.Face};
    }
}

const ShapedText& Label::Shaped() const {
    if (!_measures.Shaped) {
        // Set first: a font that cannot be read then fails once for this text, and not in every frame.
        _measures.Shaped.emplace();
        if (!_text.empty()) {
            if (!_measures.Face) {
                _measures.Face = _font ? _font : FindAsset<Font>(DefaultFont);
            }
            Guarded([this] { _measures.Shaped.emplace(ShapedText(*_measures.Face, _text, _italic, !_plain)); });
        }
    }
    return *_measures.Shaped;
}

const TextBlock& Label::Fitted(Vec2 room) const {
    if (_measures.FittedTo != room) {
        // Without a smallest size both bounds are the full size, which leaves no range to shrink
        // in.
        _measures.Fitted = Shaped().Fit(_size, _minSize > 0 ? _minSize : _size, room, _lineSpacing);
        _measures.FittedTo = room;
    }
    // Refers into the cache, so a call with another room overwrites it. `DrawLines` holds it
    // across `TextArea`, which asks for the same room.
    return _measures.Fitted;
}

} // namespace dusk
