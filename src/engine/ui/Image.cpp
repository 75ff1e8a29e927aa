#include "engine/ui/Image.h"

#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <array>

namespace dusk {
namespace {

/// The lines that cut an image into nine cells: where they are drawn, and where they are in the picture.
struct Grid {
    std::array<Vec2, 4> Places;
    std::array<Vec2, 4> Uvs;
    /// How much of its own size the border is drawn at.
    float BorderScale = 1;
};

Grid Slice(const Rect& area, Vec4 border, Vec2 pictureSize) {
    const Vec2 low(border[0], border[3]);
    const Vec2 high(border[2], border[1]);
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = area.Size / glm::max(low + high, area.Size);
    const float scale = std::min(room.x, room.y);
    return {{area.Min, area.Min + low * scale, area.Max() - high * scale, area.Max()},
            {Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)},
            scale};
}

void CutAt(Grid& grid, float right) {
    for (std::size_t i = grid.Places.size() - 1; i > 0 && grid.Places[i].x > right; --i) {
        const float left = grid.Places[i - 1].x;
        if (left < right) {
            grid.Uvs[i].x = glm::mix(grid.Uvs[i - 1].x, grid.Uvs[i].x, (right - left) / (grid.Places[i].x - left));
        }
        grid.Places[i].x = right;
    }
}

void AddCells(const Painter& painter, Grid grid, const Color& color) {
    if (painter.IsAligned) {
        for (Vec2& place : grid.Places) {
            place = Rounded({painter.ToPixels(place)}).Min;
        }
    }
    const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
    };
    for (std::size_t row = 0; row + 1 < grid.Places.size(); ++row) {
        for (std::size_t column = 0; column + 1 < grid.Places.size(); ++column) {
            if (const Rect rect = cell(grid.Places, column, row); !IsEmpty(rect)) {
                painter.List.AddQuad(painter.IsAligned ? Affine() : painter.ToPixels, rect, cell(grid.Uvs, column, row),
                                     color);
            }
        }
    }
}

} // namespace

void Image::Draw(const Painter& painter) const {
    // Checked before the sprite is followed, so that a picture off the screen is not even read.
    if (IsEmpty(painter.Area) || IsEmpty(Intersection(painter.ToPixels.BoundsOf(painter.Area), painter.Clip)) ||
        (_sprite && _sprite->IsBroken())) {
        return;
    }
    const Rect area = ShownArea(painter.Area);
    const bool isSliced = _sprite && _type != ImageType::Simple && _border != Vec4(0);
    const Vec2 pictureSize = _sprite ? Vec2(_sprite->Size()) : Vec2(1);
    Grid grid = Slice(area, isSliced ? _border : Vec4(0), pictureSize);
    if (_type == ImageType::Filled) {
        CutAt(grid, area.Min.x + area.Size.x * _fillAmount);
    }

    Paint paint{.Sprite = _sprite.Shared(), .Clip = painter.Clip};
    if (_sprite) {
        const Vec2 units = isSliced ? pictureSize * grid.BorderScale : area.Size;
        paint.ShownSize = painter.IsAligned && !isSliced ? Rounded(painter.ToPixels.BoundsOf(area)).Size
                                                         : units * painter.ToPixels.Scale();
        // An image that is scaled down is most often on its way to full size.
        paint.WantedSize =
            painter.IsAligned ? paint.ShownSize : glm::max(paint.ShownSize, units * painter.PixelsPerUnit);
    }
    painter.List.Begin(std::move(paint));
    AddCells(painter, grid, GetColor() * painter.Tint);
}

Rect Image::ShownArea(const Rect& area) const {
    if (!_preserveAspect || !_sprite) {
        return area;
    }
    const Vec2 picture(_sprite->Size());
    const Vec2 size = picture * std::min(area.Size.x / picture.x, area.Size.y / picture.y);
    return {area.Center() - size / 2.0f, size};
}

} // namespace dusk
