#pragma once

#include "engine/data/Asset.h"
#include "engine/graphics/text/ShapedText.h"
#include "engine/ui/Graphic.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace dusk {

enum class TextAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)
enum class VerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom)

/// Rich text (see `ParseRichText`) unless it is plain, wrapped to the rectangle's width. What does not fit is drawn all
/// the same.
class Label final : public Graphic {
public:
    Label() : Graphic(false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// An empty handle stands for the font "sans".
    const Asset<Font>& GetFont() const { return _font; }
    void SetFont(Asset<Font> font);
    bool IsItalic() const { return _italic; }
    void SetItalic(bool italic);
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align) { SetVisible(_align, align); }

    /// The room that the text takes at its full size when wrapped to `width`.
    Vec2 PreferredSize(float width) const;
    /// Whether the text, shrunk as far as it may be, leaves the rectangle or has a word cut in two.
    bool Overflows() const;
    bool HasMissingGlyphs() const { return Shaped().HasMissingGlyphs(); }
    /// The part of the object's own space that the text takes when its rectangle is `area`.
    Rect TextArea(const Rect& area) const;

    void Draw(const Painter& painter) const override;

private:
    /// What has been worked out from the text, the font and the style.
    struct Measures {
        Asset<Font> Face;
        std::optional<ShapedText> Shaped;
        std::optional<float> PreferredAt;
        Vec2 Preferred{0};
        std::optional<Vec2> FittedTo;
        TextBlock Fitted;
    };

    void ForgetMeasuresIf(bool changed);
    const ShapedText& Shaped() const;
    const TextBlock& Fitted(Vec2 room) const;
    void DrawLines(const Painter& painter, Vec2 offset, const std::optional<Color>& shadow) const;

    std::string _text;
    Asset<Font> _font;
    float _size = 40;
    /// When above 0, text that does not fit shrinks, down to this size.
    float _minSize = 0;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _italic = false;
    /// Shown as it is, tags and all: for a text that came from outside the game, such as a path.
    bool _plain = false;
    /// A factor of the usual distance between lines.
    float _lineSpacing = 1;
    Color _shadow{0, 0, 0, 0};
    mutable Measures _measures;

    BOOST_DESCRIBE_CLASS(Label, (Graphic), (), (),
                         (_text, _font, _size, _minSize, _align, _verticalAlign, _italic, _plain, _lineSpacing,
                          _shadow))
};

} // namespace dusk
