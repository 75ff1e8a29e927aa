/*
 * Places a picture in the world and adds it to a draw list as one item with one quad. Bounds and
 * Draw both start from LocalRect, so the box and the drawn picture agree.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Transform.h"

namespace dusk {

dusk::Bounds SpriteRenderer::Bounds() const {
    const glm::mat4 world = GetTransform().WorldMatrix();
    // The fourth column of the matrix is the object's position. It is also the middle of the box,
    // because the local rectangle is centred on the origin.
    return {Vec3(world[3]), Vec3(Affine::Of(world).BoundsOf(LocalRect()).Size, 0)};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToPixels) const {
    if (!_sprite || _color.A <= 0 || _sprite->IsBroken()) {
        return;
    }
    const Affine toPixels = worldToPixels * Affine::Of(GetTransform().WorldMatrix());
    const Rect rect = LocalRect();
    // The size in screen pixels after all scaling, which lets the picture be decoded no larger
    // than it is shown.
    const Vec2 shown = rect.Size * toPixels.Scale();
    list.Begin({.Sprite = _sprite.Shared(),
                .WantedSize = shown,
                .ShownSize = shown,
                .Shading = _material.Shared(),
                .Clip = list.Area()});
    list.AddQuad(toPixels, rect, WholeTexture, _color);
}

void SpriteRenderer::OnEnable() {
    LiveList<SpriteRenderer>::Add(this);
}

void SpriteRenderer::OnDisable() {
    LiveList<SpriteRenderer>::Remove(this);
}

Rect SpriteRenderer::LocalRect() const {
    // A picture of 200 by 100 pixels is 2 by 1 units, and reaches from (-1, -0.5) to (1, 0.5).
    const Vec2 size = _sprite ? Vec2(_sprite->Size()) / PixelsPerUnit : Vec2(0);
    return {-size / 2.0f, size};
}

} // namespace dusk
