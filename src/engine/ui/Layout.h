#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

#include <limits>

namespace dusk {

enum class LayoutAlign { Start, Center, End };
BOOST_DESCRIBE_ENUM(LayoutAlign, Start, Center, End)

/// Tells the layout group above how to treat this object.
class LayoutItem final : public Component {
public:
    /// Leaves the object where it is, and gives it no room: for a background or a name plate.
    bool Ignore = false;
    /// Bounds for the length that a label takes from its text, or a group from its content.
    float MinLength = 0;
    float MaxLength = std::numeric_limits<float>::max();

    BOOST_DESCRIBE_CLASS(LayoutItem, (), (Ignore, MinLength, MaxLength), (), ())
};

/// Puts the active children one after another, at the end of each frame in which something changed.
///
/// Along the axis a child keeps its length, but a `Label` takes that of its text and a group with `fitContent` that
/// of its content. Across it, a child that is stretched or has no size fills the room within the padding; any other
/// keeps its size and stands where its anchor says. A disabled group leaves everything where it is.
class LayoutGroup : public Component {
public:
    /// Lays the children out now, for code that cannot wait for the end of the frame. The group need not be awake.
    void Arrange() const;

protected:
    explicit LayoutGroup(int axis) : _axis(axis) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The left and bottom padding, and the right and top one.
    Vec2 LowPadding() const { return {_padding[0], _padding[3]}; }
    Vec2 HighPadding() const { return {_padding[2], _padding[1]}; }
    float Measure(GameObject& child) const;
    void PlaceAcross(Transform& child) const;
    void PlaceAlong(Transform& child, float offset) const;

    int _axis;
    float _spacing = 0;
    /// Left, top, right and bottom.
    Vec4 _padding{0};
    /// Where the children stand along the axis when they leave room; the start is the top or the left.
    LayoutAlign _align = LayoutAlign::Start;
    /// Makes the group as long as its children and padding. It grows away from its pivot.
    bool _fitContent = false;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (), (), (), (_spacing, _padding, _align, _fitContent))
};

class HorizontalLayout final : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup(0) {}

    BOOST_DESCRIBE_CLASS(HorizontalLayout, (LayoutGroup), (), (), ())
};

class VerticalLayout final : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup(1) {}

    BOOST_DESCRIBE_CLASS(VerticalLayout, (LayoutGroup), (), (), ())
};

} // namespace dusk
