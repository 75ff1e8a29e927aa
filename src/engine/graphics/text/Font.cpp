/*
 * Lays out text with HarfBuzz and draws its glyphs with FreeType, both reading the same font
 * bytes. Font chooses between the upright and the italic face, and has the upright one slanted
 * when there is no italic file. The indices that Shape returns belong to the face it used, so
 * Rasterise must be given the same italic flag.
 */
#include "engine/graphics/text/Font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

namespace dusk {
namespace {

// FreeType takes sizes and pen positions in 64ths of a pixel.
constexpr float SubpixelsPerPixel = 64;
constexpr FT_Fixed FixedOne = 0x10000;
// A point 10 pixels above the baseline moves 2 to the right.
constexpr FT_Fixed Slant = FixedOne / 5;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

} // namespace

/// One font file, open for shaping and for rasterising.
class Font::Face {
public:
    // The bytes are kept as a member because neither library copies them.
    explicit Face(const AssetFile& file) : _data(file.Read()) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        FT_Face outlines = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(_data.data());
        if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(_data.size()), 0, &outlines) != 0) {
            throw DataError("the font \"" + file.Name + "\" is damaged");
        }
        _outlines.reset(outlines);

        // HarfBuzz counts references: the font holds the face and the face holds the blob, so
        // these local owners may let go at the end.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(_data.data(), static_cast<unsigned>(_data.size()),
                                                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        _shaper.reset(hb_font_create(face.get()));
        _unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    }

    std::vector<ShapedGlyph> Shape(std::string_view text) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
        // Set before the guess, which fills in only what is still open, here the script and the
        // language.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(_shaper.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        std::vector<ShapedGlyph> glyphs(count);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph index, not a character. Positions are in font
            // units: an advance of 512 at 2048 units per em is 0.25, or 5 pixels at size 20.
            glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / _unitsPerEm,
                         Vec2(places[i].x_offset, places[i].y_offset) / _unitsPerEm};
        }
        return glyphs;
    }

    GlyphImage Rasterise(std::uint32_t glyph, float pixelSize, float shift, bool slanted) const {
        FT_Matrix matrix{FixedOne, slanted ? Slant : 0, 0, FixedOne};
        FT_Vector pen{std::lround(shift * SubpixelsPerPixel), 0};
        // The transform stays with the face, so it is set on every call, upright glyphs included.
        // This changes the face although the method is const.
        FT_Set_Transform(_outlines.get(), &matrix, &pen);
        // Light hinting fits only heights to the pixel grid, so widths stay those that the text was measured with.
        if (FT_Set_Char_Size(_outlines.get(), 0, std::lround(pixelSize * SubpixelsPerPixel), 0, 0) != 0 ||
            FT_Load_Glyph(_outlines.get(), glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        const FT_GlyphSlotRec& slot = *_outlines->glyph;
        const PixelSize size(slot.bitmap.width, slot.bitmap.rows);
        // FreeType measures from the baseline up to the top row. With a top of 10 and 12 rows, the
        // lower edge is at -2.
        GlyphImage image{size, {slot.bitmap_left, slot.bitmap_top - size.y}};
        // The rows come top first and are copied from the last one up. A row may be padded to its
        // pitch, so only its width is taken.
        for (std::ptrdiff_t row = size.y - 1; row >= 0; --row) {
            const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
            image.Coverage.insert(image.Coverage.end(), first, first + size.x);
        }
        return image;
    }

private:
    Bytes _data;
    // Members are destroyed in reverse order, which closes the face before its library and frees
    // the bytes last.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    Owned<FT_FaceRec_, FT_Done_Face> _outlines;
    Owned<hb_font_t, hb_font_destroy> _shaper;
    float _unitsPerEm = 1;
};

Font::Font(const AssetFile& file)
    : _italicFile{file.Source, file.Name + "-italic", PathOf(file.Name + "-italic")},
      _hasItalic(file.Source->Contains(_italicFile.Path)),
      _key(std::hash<std::string>()(file.Name)),
      _upright(std::make_unique<Face>(file)) {}

// Defined here because deleting a Face needs its full definition.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text, bool italic) const {
    return FaceFor(italic).Shape(text);
}

GlyphImage Font::Rasterise(std::uint32_t glyph, bool italic, float pixelSize, float shift) const {
    return FaceFor(italic).Rasterise(glyph, pixelSize, shift, italic && !_hasItalic);
}

const Font::Face& Font::FaceFor(bool italic) const {
    if (!italic || !_hasItalic) {
        return *_upright;
    }
    if (!_italic) {
        // The italic file is opened on first use, so a damaged one throws from Shape or Rasterise
        // and not from the constructor.
        _italic = std::make_unique<Face>(_italicFile);
    }
    return *_italic;
}

} // namespace dusk
