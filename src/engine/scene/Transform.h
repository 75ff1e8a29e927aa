#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace dusk {

/// Places an object as a rectangle within its parent's. X grows to the right and Y upward.
///
/// The anchors are fractions of the parent's rectangle; the size is the span between them plus `SizeDelta`. The
/// object's origin is its pivot, which lies `AnchoredPosition` away from the same point of the anchors' span.
/// A world object is just a rectangle without size, and its anchored position is its local position.
class Transform final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { SetVisible(_position, Vec3(position, _position.z)); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { SetVisible(_sizeDelta, sizeDelta); }
    Vec3 Scale() const { return _scale; }
    void SetScale(Vec3 scale) { SetVisible(_scale, scale); }
    /// Euler angles in degrees.
    Vec3 Rotation() const { return _rotation; }
    void SetRotation(Vec3 degrees) { SetVisible(_rotation, degrees); }

    Vec2 Size() const { return LocalRect().Size; }
    /// Changes `SizeDelta` so that the rectangle has this size whatever its anchors.
    void SetSize(Vec2 size);

    /// The rectangle around the object's own origin.
    Rect LocalRect() const { return LocalRect(ParentRect()); }
    glm::mat4 WorldMatrix() const;
    /// The same for a walk down the hierarchy, which knows the parent's rectangle already.
    Rect LocalRect(const Rect& parent) const;
    glm::mat4 LocalMatrix(const Rect& parent) const;

    /// The origin in the world. Under a canvas that is canvas units from the canvas's centre.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 Right() const;
    Vec3 Up() const;

    Tween MoveTo(Vec3 position, float duration);
    Tween AnchoredMoveTo(Vec2 position, float duration);
    Tween ScaleTo(float scale, float duration);

private:
    const Transform* Parent() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec3 _position{0};
    Vec2 _sizeDelta{0};
    Vec3 _scale{1};
    Vec3 _rotation{0};

    BOOST_DESCRIBE_CLASS(Transform, (), (), (),
                         (_anchorMin, _anchorMax, _pivot, _position, _sizeDelta, _scale, _rotation))
};

} // namespace dusk
