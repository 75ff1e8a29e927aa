/*
 * Turns what a camera sees into quads, back to front: first the background over the whole area,
 * then every live sprite in sorted order. Render passes the camera to the current device, and does
 * nothing without a device or a target texture.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace dusk {

void Camera::Render() const {
    if (IGraphicsDevice* device = IGraphicsDevice::Current(); device && _targetTexture) {
        device->Render(*this, *_targetTexture);
    }
}

void Camera::Draw(DrawList& list) const {
    const Rect view = list.Area();
    list.Begin({.Clip = view});
    list.AddQuad({}, view, WholeTexture, _background);
    // A size of zero or less shows the background alone, and never reaches the division below.
    if (_orthographicSize <= 0) {
        return;
    }

    // With the default size of 9.6, a view 1920 pixels high gets 1920 / 19.2 = 100 pixels to the
    // unit.
    const float pixelsPerUnit = view.Size.y / (2 * _orthographicSize);
    const Vec2 origin = view.Center() - Vec2(GetTransform().Position()) * pixelsPerUnit;
    std::vector<SpriteRenderer*> sprites = LiveList<SpriteRenderer>::All();
    // Within one sorting order the greatest z comes first, so nearer sprites cover it. Sprites
    // equal in both keep their order in the live list, which a plain sort would not promise.
    std::ranges::stable_sort(sprites, {}, [](const SpriteRenderer* sprite) {
        return std::pair(sprite->SortingOrder(), -sprite->GetTransform().Position().z);
    });
    for (const SpriteRenderer* sprite : sprites) {
        sprite->Draw(list, Affine::Scaling(Vec2(pixelsPerUnit), origin));
    }
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(this);
}

} // namespace dusk
