/*
 * Keeps a scroll offset between 0 and MaxOffset and moves the content to match. Dragging, setting
 * the offset and gliding all end in PlaceContent, which does the clamping; Fling only sets the
 * speed that Update then spends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/Mask.h"

namespace dusk {
namespace {

/// A glide loses all but 1/e of its speed in this many seconds.
constexpr float GlideTime = 0.25f;
/// In canvas units a second.
constexpr float SlowestGlide = 20;

} // namespace

float ScrollView::MaxOffset() const {
    const Transform* content = Content();
    return content ? std::max(0.0f, content->Size()[Axis()] - GetTransform().Size()[Axis()]) : 0;
}

void ScrollView::SetOffset(float offset) {
    _offset = offset;
    _speed = 0;
    PlaceContent();
}

void ScrollView::Drag(Vec2 delta) {
    SetOffset(_offset + Along(delta));
}

void ScrollView::PlaceContent() {
    _offset = std::clamp(_offset, 0.0f, MaxOffset());
    Transform* content = Content();
    if (!content) {
        return;
    }
    const int axis = Axis();
    const float view = GetTransform().Size()[axis];
    const float length = content->Size()[axis];
    const float pivot = content->Pivot()[axis];
    // With a view of 100 and content of 300, offset 0 puts the low edge at -200, so the tops meet;
    // offset 200 puts it at 0, so the bottoms meet.
    const float lowEdge = _horizontal ? -_offset : view - length + _offset;
    Vec2 position = content->AnchoredPosition();
    // Turns the low edge into the pivot's distance from its anchor point.
    position[axis] =
        lowEdge + pivot * length - view * glm::mix(content->AnchorMin()[axis], content->AnchorMax()[axis], pivot);
    content->SetAnchoredPosition(position);
}

void ScrollView::Affect(UiState& state) const {
    Mask::ClipToArea(state);
}

void ScrollView::OnEnable() {
    LiveList<ScrollView>::Add(this);
}

void ScrollView::Update() {
    if (std::abs(_speed) > SlowestGlide) {
        _offset += _speed * Time().UnscaledDelta();
        // The exponential makes the slowing depend on time passed, not on the number of frames.
        _speed *= std::exp(-Time().UnscaledDelta() / GlideTime);
        PlaceContent();
    }
}

void ScrollView::OnDisable() {
    _speed = 0;
    LiveList<ScrollView>::Remove(this);
}

Transform* ScrollView::Content() const {
    return _content || GetObject().Children().empty() ? _content.Get() : &GetObject().Child(0).GetTransform();
}

} // namespace dusk
