#pragma once

#include "engine/core/Color.h"
#include "engine/data/Asset.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"

namespace dusk {

class DrawList;
struct Affine;

/// A picture in the world, centred on its object. Sprites are drawn by `sortingOrder`, then from far to near.
class SpriteRenderer final : public Component {
public:
    static constexpr float PixelsPerUnit = 100;

    const Asset<Picture>& Sprite() const { return _sprite; }
    void SetSprite(Asset<Picture> sprite) { SetVisible(_sprite, std::move(sprite)); }
    /// Empty for a sprite that is drawn plainly.
    const Asset<Material>& SharedMaterial() const { return _material; }
    int SortingOrder() const { return _sortingOrder; }

    /// The box around the picture in the world. It needs no decoding.
    dusk::Bounds Bounds() const;

    void Draw(DrawList& list, const Affine& worldToPixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect LocalRect() const;

    Asset<Picture> _sprite;
    Asset<Material> _material;
    Color _color;
    int _sortingOrder = 0;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (), (), (), (_sprite, _material, _color, _sortingOrder))
};

} // namespace dusk
