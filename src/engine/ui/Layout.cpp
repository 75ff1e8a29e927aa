/*
 * Settles the lengths of a group's children, then sets them in a row or a column. Arrange has
 * Measure pin each child's anchors to the left or top edge, give it its length and place it across
 * the axis; then it sizes the group itself if that fits its content, and lastly places the
 * children along the axis. A nested group that fits its content is arranged within Measure, so
 * lengths are settled from the inside out.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/Label.h"

namespace dusk {
namespace {

constexpr int Horizontal = 0;

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void SetAnchors(Transform& transform, int axis, float min, float max) {
    transform.SetAnchors(With(transform.AnchorMin(), axis, min), With(transform.AnchorMax(), axis, max));
}

/// Leaves the other axis exactly as it is, so that arranging twice changes nothing.
void SetLength(Transform& transform, int axis, float length) {
    const float span = transform.AnchorMax()[axis] - transform.AnchorMin()[axis];
    const GameObject* parent = transform.GetObject().Parent();
    // A stretched size is the delta plus a share of the parent: with anchors 0 and 1 in a parent
    // 300 long, a length of 200 needs a delta of -100.
    const float stretched = span != 0 && parent ? span * parent->GetTransform().Size()[axis] : 0;
    transform.SetSizeDelta(With(transform.SizeDelta(), axis, length - stretched));
}

float Bounded(const GameObject& object, float length) {
    const auto* item = object.FindComponent<LayoutItem>();
    // The minimum is applied last, so it wins when it is above the maximum.
    return item ? std::max(item->MinLength, std::min(length, item->MaxLength)) : length;
}

bool TakesPart(const GameObject& child) {
    if (!child.IsActiveSelf()) {
        return false;
    }
    const auto* item = child.FindComponent<LayoutItem>();
    return !item || !item->Ignore;
}

} // namespace

void LayoutGroup::Arrange() const {
    std::vector<Transform*> children;
    float content = 0;
    for (const auto& child : GetObject().Children()) {
        if (TakesPart(*child)) {
            content += Measure(*child) + (children.empty() ? 0 : _spacing);
            children.push_back(&child->GetTransform());
        }
    }

    const float padding = LowPadding()[_axis] + HighPadding()[_axis];
    if (_fitContent) {
        SetLength(GetTransform(), _axis, Bounded(GetObject(), content + padding));
    }
    const float spare = GetTransform().Size()[_axis] - padding - content;
    // The alignment counts as 0, 1 or 2, so none, half or all of the spare room goes before the
    // first child. Offsets run from the left or from the top.
    float offset = (_axis == Horizontal ? LowPadding().x : HighPadding().y) + spare * static_cast<float>(_align) / 2;
    for (Transform* child : children) {
        PlaceAlong(*child, offset);
        offset += child->SizeDelta()[_axis] + _spacing;
    }
}

void LayoutGroup::OnEnable() {
    LiveList<LayoutGroup>::Add(this);
}

void LayoutGroup::OnDisable() {
    LiveList<LayoutGroup>::Remove(this);
}

float LayoutGroup::Measure(GameObject& child) const {
    Transform& transform = child.GetTransform();
    const float authored = transform.Size()[_axis];
    const float start = _axis == Horizontal ? 0 : 1;
    SetAnchors(transform, _axis, start, start);
    SetLength(transform, _axis, authored);

    const auto* group = child.FindComponent<LayoutGroup>();
    // Such a group knows its length across only after its own Arrange, so it is placed after that.
    const bool sizesItselfAcross = group && group->_fitContent && group->_axis != _axis;
    if (!sizesItselfAcross) {
        PlaceAcross(transform);
    }
    if (const auto* label = child.FindComponent<Label>()) {
        // A label in a column wraps to the width that PlaceAcross has just settled, so the order
        // matters.
        const float width = _axis == Horizontal ? std::numeric_limits<float>::infinity() : transform.Size().x;
        SetLength(transform, _axis, Bounded(child, label->PreferredSize(width)[_axis]));
    } else if (group && group->IsEnabled() && group->_fitContent) {
        group->Arrange();
    }
    if (sizesItselfAcross && transform.SizeDelta()[1 - _axis] > 0) {
        PlaceAcross(transform);
    }
    return transform.SizeDelta()[_axis];
}

void LayoutGroup::PlaceAcross(Transform& child) const {
    const int across = 1 - _axis;
    const float low = LowPadding()[across];
    const float high = HighPadding()[across];
    const float anchor = child.AnchorMin()[across];
    const float pivot = child.Pivot()[across];
    const float size = child.SizeDelta()[across];

    float position = glm::mix(low, -high, anchor) + (pivot - anchor) * size;
    if (anchor != child.AnchorMax()[across] || size == 0) {
        SetAnchors(child, across, 0, 1);
        child.SetSizeDelta(With(child.SizeDelta(), across, -low - high));
        // With padding 10 and 30 and a pivot of 0.5, the delta is -40 and the position -10: a
        // parent 200 long gets a child from 10 to 170.
        position = glm::mix(low, -high, pivot);
    }
    child.SetAnchoredPosition(With(child.AnchoredPosition(), across, position));
}

void LayoutGroup::PlaceAlong(Transform& child, float offset) const {
    const float length = child.SizeDelta()[_axis];
    // The y axis points up, so an offset of 10 and a length of 50 put the low edge at -60 from the
    // top.
    const float lowEdge = _axis == Horizontal ? offset : -offset - length;
    child.SetAnchoredPosition(With(child.AnchoredPosition(), _axis, lowEdge + child.Pivot()[_axis] * length));
}

} // namespace dusk
