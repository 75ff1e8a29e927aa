#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace dusk {

/// The menu's endless row of tabs: a tab that leaves at one end comes back at the other.
class ScrollHandler final : public Component {
public:
    /// Glides until the nearest of these is exactly at the centre. Replaces a running glide.
    void ScrollCenterTo(std::span<const Ref<Transform>> target);

private:
    void Update() override;
    void Wrap();
    void Glide();
    void MoveRow(float distance) const;
    float DistanceToGo() const;

    /// Its layout group puts the tabs side by side, evenly.
    Ref<Transform> _group;
    /// At least the row's length apart, or a wrapped tab would at once wrap back.
    Ref<Transform> _left;
    Ref<Transform> _right;
    Ref<Transform> _center;
    Ref<Transform> _targetToScroll;
    /// The row moves at up to `_maxStep` times `_speed` units a second.
    float _speed = 1000;
    float _maxStep = 3;
    /// The direction in which the glide began.
    int sign = 0;

    BOOST_DESCRIBE_CLASS(ScrollHandler, (), (), (), (_group, _left, _right, _center, _speed, _maxStep))
};

} // namespace dusk
