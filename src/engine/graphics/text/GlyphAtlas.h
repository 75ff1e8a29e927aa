#pragma once

#include "engine/graphics/text/Font.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dusk {

/// The glyphs drawn so far, packed in rows into one square of coverage bytes.
class GlyphAtlas {
public:
    /// A glyph is rasterised for this many pen positions within a pixel, which keeps small text evenly spaced.
    static constexpr int Phases = 4;

    struct Entry {
        /// In pixels from the pen.
        Rect Area;
        Rect Uv;
    };

    /// Rasterises the glyph on first use. When it finds no room its area is empty, and the atlas `IsFull`.
    const Entry& Find(const Font& font, std::uint32_t glyph, bool italic, float pixelSize, int phase);

    bool IsFull() const { return _isFull; }
    /// Forgets every glyph; what was drawn with them must be made again.
    void Clear();
    /// Clears and doubles the side. False when it is as large as it may be.
    bool Grow();

    int Side() const { return _side; }
    /// Grows whenever the atlas is cleared.
    int Generation() const { return _generation; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// The first row and the end of the rows that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Key {
        std::size_t FontKey;
        std::uint32_t Glyph;
        float PixelSize;
        int Phase;
        bool Italic;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Entry Insert(const GlyphImage& image);

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::vector<std::uint8_t> _pixels;
    int _side = 1024;
    int _generation = 0;
    PixelSize _cursor{0};
    int _rowHeight = 0;
    int _firstChangedRow = 0;
    bool _hasChanged = false;
    bool _isFull = false;
};

} // namespace dusk
