/*
 * Keeps a row of tabs endless and glides a chosen one to the centre. Each update wraps tabs that
 * have passed an edge, then moves the whole row towards the target while one is set. The target
 * and its starting direction carry the glide from one update to the next.
 */
#include "screens/menu/ScrollHandler.h"

#include "engine/core/GameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

int SignOf(float value) {
    return static_cast<int>(glm::sign(value));
}

float XOf(const GameObject& object) {
    return object.GetTransform().Position().x;
}

} // namespace

void ScrollHandler::ScrollCenterTo(std::span<const Ref<Transform>> target) {
    if (target.empty()) {
        return;
    }
    _targetToScroll = *std::ranges::min_element(
        target, {}, [this](const Ref<Transform>& tab) { return glm::distance(tab->Position(), _center->Position()); });
    sign = SignOf(DistanceToGo());
}

void ScrollHandler::Update() {
    Wrap();
    if (_targetToScroll) {
        Glide();
    }
}

void ScrollHandler::Wrap() {
    const GameObject& row = _group->GetObject();
    if (row.Children().size() < 2) {
        return;
    }
    const std::size_t last = row.Children().size() - 1;
    const float spacing = XOf(row.Child(1)) - XOf(row.Child(0));
    // The row moves by one place the other way, so that the remaining tabs stay where they stood.
    const auto moveTab = [&](std::size_t from, std::size_t to, float rowShift) {
        // With tabs at 0, 100 and 200, sending the first to the end puts the second at 0, and the
        // shift of +100 returns it to 100.
        MoveRow(rowShift);
        row.Child(from).SetSiblingIndex(to);
        row.GetComponent<LayoutGroup>()->Arrange();
    };

    if (XOf(row.Child(0)) < _left->Position().x) {
        moveTab(0, last, spacing);
    }
    if (XOf(row.Child(last)) > _right->Position().x) {
        moveTab(last, 0, -spacing);
    }
}

void ScrollHandler::Glide() {
    const float distance = DistanceToGo();
    // The target has crossed the centre or was wrapped to the other side, so chasing it further
    // would reverse the row.
    if (SignOf(distance) != sign) {
        _targetToScroll = nullptr;
        return;
    }
    float step = std::clamp(distance, -_maxStep, _maxStep) * Time().Delta() * _speed;
    // With the defaults and a 0.016-second frame, a distance of 300 gives a step of 48. At 2 the
    // step would be 32, so it is cut to 2 and the glide ends.
    if (std::abs(step) >= std::abs(distance)) {
        step = distance;
        _targetToScroll = nullptr;
    }
    MoveRow(step);
}

void ScrollHandler::MoveRow(float distance) const {
    _group->SetAnchoredPosition(_group->AnchoredPosition() + Vec2(distance, 0));
}

float ScrollHandler::DistanceToGo() const {
    return _center->Position().x - _targetToScroll->Position().x;
}

} // namespace dusk
