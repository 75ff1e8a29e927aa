#pragma once

#include "engine/data/AssetSource.h"
#include "engine/graphics/Screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// A glyph in its place in a run of text. Lengths are fractions of the text's size.
struct ShapedGlyph {
    /// 0 when the font lacks the character.
    std::uint32_t Index = 0;
    /// Where its character begins in the text, in bytes.
    std::size_t Cluster = 0;
    float Advance = 0;
    Vec2 Offset{0};
};

/// A glyph's coverage, a byte a pixel, bottom row first.
struct GlyphImage {
    PixelSize Size{0};
    /// From the pen to the lower left corner.
    PixelSize Bearing{0};
    std::vector<std::uint8_t> Coverage;
};

/// A typeface, with the italic of "NAME-italic.ttf" where there is one and a slanted copy where not.
/// It needs neither GL nor a running engine, and serves one thread at a time.
class Font {
public:
    static std::string PathOf(const std::string& name) { return "fonts/" + name + ".ttf"; }

    /// Throws `DataError` for a file that is no font.
    explicit Font(const AssetFile& file);
    ~Font();

    /// The same for every loading of this font.
    std::size_t Key() const { return _key; }

    /// Lays out UTF-8 text on one line, with kerning.
    std::vector<ShapedGlyph> Shape(std::string_view text, bool italic) const;
    /// `shift` is how far past a whole pixel the pen stands.
    GlyphImage Rasterise(std::uint32_t glyph, bool italic, float pixelSize, float shift) const;

private:
    class Face;

    const Face& FaceFor(bool italic) const;

    AssetFile _italicFile;
    bool _hasItalic;
    std::size_t _key;
    std::unique_ptr<Face> _upright;
    mutable std::unique_ptr<Face> _italic;
};

} // namespace dusk
