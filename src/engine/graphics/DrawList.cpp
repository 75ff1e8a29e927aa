/*
 * Collects quads as vertices, grouped into items that share a paint. Begin only stores the paint;
 * the first quad that survives AddQuad opens the item, so a paint that shows nothing leaves no
 * item behind. RemoveCovered then thins out the finished list and packs its vertices again.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Picture.h"

#include <algorithm>

namespace dusk {
namespace {

// Half transparent red, (1, 0, 0, 0.5), becomes 128, 0, 0, 128. Colour values outside 0 to 1 are
// clamped before they are multiplied.
std::array<std::uint8_t, 4> Premultiplied(const Color& color) {
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    const auto byte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * alpha * UINT8_MAX));
    };
    return {byte(color.R), byte(color.G), byte(color.B), byte(1)};
}

bool IsOpaque(const Paint& paint) {
    return !paint.UsesGlyphs && !paint.Shading && (!paint.Sprite || paint.Sprite->IsOpaque());
}

} // namespace

void DrawList::Begin(Paint paint) {
    _paint = std::move(paint);
    _itemIsOpen = false;
}

void DrawList::AddQuad(const Affine& toPixels, const Rect& rect, const Rect& uv, const Color& color) {
    const auto tint = Premultiplied(color);
    // Only the bounds are cut to the clip. The vertices below keep their full extent, so whoever
    // draws the list must apply the clip.
    const Rect bounds = Intersection(toPixels.BoundsOf(rect), _paint.Clip);
    if (tint[3] == 0 || IsEmpty(rect) || IsEmpty(bounds)) {
        return;
    }
    if (!std::exchange(_itemIsOpen, true)) {
        _items.push_back({_paint, _vertices.size(), 0, bounds, IsOpaque(_paint)});
    }
    DrawItem& item = _items.back();
    item.VertexCount += VerticesPerQuad;
    item.Bounds = Union(item.Bounds, bounds);
    // One translucent quad makes the whole item need blending, and one that is not upright keeps
    // it from serving as a cover.
    item.IsOpaque = item.IsOpaque && tint[3] == UINT8_MAX;
    item.IsUpright = item.IsUpright && toPixels.IsUpright();

    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 position = toPixels(rect.Min + rect.Size * corner);
        const Vec2 texel = uv.Min + uv.Size * corner;
        _vertices.push_back({position.x, position.y, texel.x, texel.y, tint});
    }
}

// Walks from front to back, so that covers holds just what lies in front of the item at hand. An
// item goes only if a single cover encloses it; two covers that hide it together do not count.
void DrawList::RemoveCovered() {
    std::vector<Rect> covers;
    std::vector<DrawItem> shown;
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        // A pixel belongs to the quad that holds its centre, so rounded bounds are the pixels that get drawn.
        const Rect pixels = Rounded(item->Bounds);
        if (std::ranges::any_of(covers, [&](const Rect& cover) { return Encloses(cover, pixels); })) {
            continue;
        }
        if (item->IsOpaque && item->IsUpright) {
            covers.push_back(pixels);
        }
        shown.push_back(std::move(*item));
    }
    std::ranges::reverse(shown);

    std::size_t kept = 0;
    for (DrawItem& item : shown) {
        // Items move only towards the front, as kept never passes FirstVertex, so copying forwards
        // is right even where the ranges overlap.
        if (item.FirstVertex != kept) {
            std::copy_n(&_vertices[item.FirstVertex], item.VertexCount, &_vertices[kept]);
        }
        item.FirstVertex = kept;
        kept += item.VertexCount;
    }
    _vertices.resize(kept);
    _items = std::move(shown);
    // Closes the open item, which may have been dropped. The next quad then starts a new item
    // instead of adding to whichever is last.
    Begin({});
}

} // namespace dusk
