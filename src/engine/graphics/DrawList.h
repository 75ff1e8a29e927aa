#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/Screen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace dusk {

class Material;
class Picture;

inline constexpr Rect WholeTexture{{0, 0}, {1, 1}};

struct Vertex {
    float X, Y, U, V;
    /// Premultiplied.
    std::array<std::uint8_t, 4> Tint;

    bool operator==(const Vertex&) const = default;
};

/// What quads are filled with: a picture, the glyph atlas, or else their colour alone.
struct Paint {
    std::shared_ptr<const Picture> Sprite;
    /// The pixels that the whole picture should be decoded to, and those it takes up at this moment.
    Vec2 WantedSize{0};
    Vec2 ShownSize{0};
    bool UsesGlyphs = false;
    std::shared_ptr<const Material> Shading;
    Rect Clip;

    bool operator==(const Paint&) const = default;
};

/// A run of quads with one paint, which are one graphic or sprite.
struct DrawItem {
    Paint Fill;
    std::size_t FirstVertex = 0;
    std::size_t VertexCount = 0;
    Rect Bounds;
    /// Needs no blending.
    bool IsOpaque = true;
    bool IsUpright = true;

    bool operator==(const DrawItem&) const = default;
};

/// Quads in pixels, from back to front. Equal lists give equal pictures; making one needs no GL.
class DrawList {
public:
    static constexpr std::size_t VerticesPerQuad = 4;

    explicit DrawList(PixelSize size) : _size(size) {}

    Rect Area() const { return {Vec2(0), Vec2(_size)}; }
    const std::vector<DrawItem>& Items() const { return _items; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }

    /// Starts an item. The quads of an opaque one must fill a rectangle.
    void Begin(Paint paint);
    /// A quad that is transparent or outside the clip is left out.
    void AddQuad(const Affine& toPixels, const Rect& rect, const Rect& uv, const Color& color);
    /// Drops the items that an opaque one hides.
    void RemoveCovered();

    bool operator==(const DrawList& other) const {
        return _size == other._size && _items == other._items && _vertices == other._vertices;
    }

private:
    PixelSize _size;
    std::vector<DrawItem> _items;
    std::vector<Vertex> _vertices;
    Paint _paint;
    bool _itemIsOpen = false;
};

} // namespace dusk
