/*
 * Starts one tween that runs from StartPoint to EndPoint and back for good, writing each value to
 * the material.
 */
#include "story/effects/PropertyRendererAnimationFloat.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace dusk {

void PropertyRendererAnimationFloat::Start() {
    // The material is captured by value because the tween goes on calling this after Start has
    // returned.
    const auto set = [this, material = GetObject().GetComponent<SpriteRenderer>()->SharedMaterial()](Vec4 value) {
        material->SetVector(PropertyName, value);
    };
    const auto start = [this] { return StartPoint; };
    TweenTo(this, start, set, EndPoint, Duration).SetEase(Ease).SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace dusk
