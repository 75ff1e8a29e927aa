/*
 * Looks glyphs up by font, index, size, phase and slant, and rasterises those not yet seen. Find
 * hands a new image to Insert, which places it at the cursor, copies its pixels and marks the rows
 * to upload. Once Insert has found no room, the atlas stays full until Clear or Grow, both of
 * which drop the entries and raise the generation.
 */
#include "engine/graphics/text/GlyphAtlas.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr int LargestSide = 4096;
/// Each glyph is drawn with an empty border, so that scaled text fades out at its edge and never samples a neighbour.
constexpr int Border = 1;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const auto size = static_cast<std::size_t>(key.PixelSize * Phases);
    return key.FontKey ^ (size << 20) ^ ((key.Glyph * Phases + key.Phase) << 1) ^ (key.Italic ? 1 : 0);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, std::uint32_t glyph, bool italic, float pixelSize,
                                          int phase) {
    // A glyph that found no room is remembered as an empty entry too, so it is not tried again
    // before the next Clear.
    const auto [entry, isNew] = _entries.try_emplace({font.Key(), glyph, pixelSize, phase, italic});
    if (isNew) {
        entry->second = Insert(font.Rasterise(glyph, italic, pixelSize, static_cast<float>(phase) / Phases));
    }
    return entry->second;
}

void GlyphAtlas::Clear() {
    _entries.clear();
    _pixels.clear();
    _cursor = {0, 0};
    _rowHeight = 0;
    _hasChanged = false;
    _isFull = false;
    ++_generation;
}

bool GlyphAtlas::Grow() {
    if (_side >= LargestSide) {
        return false;
    }
    _side *= 2;
    Clear();
    return true;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    return std::exchange(_hasChanged, false) ? std::pair(_firstChangedRow, _cursor.y + _rowHeight) : std::pair(0, 0);
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphImage& image) {
    if (image.Coverage.empty()) {
        return {};
    }
    const PixelSize cell = image.Size + 2 * Border;
    if (_cursor.x + cell.x > _side) {
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    }
    if (cell.x > _side || _cursor.y + cell.y > _side) {
        _isFull = true;
        return {};
    }
    _rowHeight = std::max(_rowHeight, cell.y);
    const auto side = static_cast<std::size_t>(_side);
    // Holds only the rows in use: 1024 * 20 bytes for a first row 20 high. The width is fixed, so
    // earlier offsets stay valid, and new bytes are zero, which leaves the borders empty.
    _pixels.resize(side * (_cursor.y + _rowHeight));
    for (int row = 0; row < image.Size.y; ++row) {
        std::copy_n(&image.Coverage[static_cast<std::size_t>(row) * image.Size.x], image.Size.x,
                    &_pixels[side * (_cursor.y + Border + row) + _cursor.x + Border]);
    }
    // The cursor never moves up between clears, so the first insertion since the last take marks
    // the top changed row.
    if (!std::exchange(_hasChanged, true)) {
        _firstChangedRow = _cursor.y;
    }
    const Entry entry{{Vec2(image.Bearing - Border), Vec2(cell)},
                      {Vec2(_cursor) / Vec2(side), Vec2(cell) / Vec2(side)}};
    _cursor.x += cell.x;
    return entry;
}

} // namespace dusk
