/*
 * Derives an object's rectangle and matrices from its anchors, pivot, size, position, rotation and
 * scale. No derived value is stored: each call works its way up through the ancestors again. A
 * walk down the hierarchy avoids that by passing the parent's rectangle to LocalRect and
 * LocalMatrix.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace dusk {

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    SetVisible(_anchorMin, min);
    SetVisible(_anchorMax, max);
}

void Transform::SetSize(Vec2 size) {
    // With a parent 200 wide and anchors at 0 and 0.5, the span is 100, so a size of 150 gives a
    // delta of 50.
    SetSizeDelta(size - ParentRect().Size * (_anchorMax - _anchorMin));
}

Rect Transform::LocalRect(const Rect& parent) const {
    const Vec2 size = parent.Size * (_anchorMax - _anchorMin) + _sizeDelta;
    // Measured from the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-_pivot * size, size};
}

glm::mat4 Transform::LocalMatrix(const Rect& parent) const {
    glm::mat4 matrix = _rotation == Vec3(0) ? glm::mat4(1) : glm::mat4_cast(glm::quat(glm::radians(_rotation)));
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Scaling the columns makes the scale act along the object's own axes, before the
        // rotation.
        matrix[axis] *= _scale[axis];
    }
    matrix[3] = Vec4(Vec3(AnchorPoint(parent), 0) + _position, 1);
    return matrix;
}

glm::mat4 Transform::WorldMatrix() const {
    const glm::mat4 local = LocalMatrix(ParentRect());
    return Parent() ? Parent()->WorldMatrix() * local : local;
}

Vec3 Transform::Position() const {
    return WorldMatrix()[3];
}

void Transform::SetPosition(Vec3 position) {
    // Undoes WorldMatrix: first the parent's matrix, then the anchor point that LocalMatrix adds.
    // The parent's matrix must be invertible, so no ancestor may have a scale of zero on an axis.
    const Vec3 local = Parent() ? Vec3(glm::inverse(Parent()->WorldMatrix()) * Vec4(position, 1)) : position;
    SetVisible(_position, local - Vec3(AnchorPoint(ParentRect()), 0));
}

Vec3 Transform::Right() const {
    return glm::normalize(Vec3(WorldMatrix()[0]));
}

Vec3 Transform::Up() const {
    return glm::normalize(Vec3(WorldMatrix()[1]));
}

Tween Transform::MoveTo(Vec3 position, float duration) {
    return TweenProperty(this, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween Transform::AnchoredMoveTo(Vec2 position, float duration) {
    return TweenProperty(this, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, position, duration);
}

Tween Transform::ScaleTo(float scale, float duration) {
    return TweenProperty(this, &Transform::Scale, &Transform::SetScale, Vec3(scale), duration);
}

const Transform* Transform::Parent() const {
    const GameObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Rect Transform::ParentRect() const {
    return Parent() ? Parent()->LocalRect() : Rect{};
}

Vec2 Transform::AnchorPoint(const Rect& parent) const {
    // With a parent from -100 to 100, anchors at 0 and 0.5 and pivot 0.5, the fraction is 0.25 and
    // the point is -50.
    return parent.Min + parent.Size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

} // namespace dusk
