/*
 * Turns a frame's pointer events into clicks and scrolling, and arranges the layout again when the
 * world's visual revision has moved. AimPress stores the button under a press; DispatchPointer
 * then goes through the same events, and Press starts a gesture with that stored button and the
 * scroll view at the position. Move and Release work on this gesture until Release or Cancel
 * clears it. Once a drag takes hold of the scroll view the button is dropped, so that it does not
 * end in a click.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameTime.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace dusk {
namespace {

/// In canvas units.
constexpr float DragThreshold = 24;
constexpr float WheelStep = 140;
/// How much of a drag's velocity comes from its latest frame.
constexpr float VelocityBlend = 0.5f;

/// The scroll view under the pointer, if it has anywhere to go.
ScrollView* ScrollViewAt(Vec2 position) {
    const std::vector<GameObject*> hits = Raycast(position);
    ScrollView* view = hits.empty() ? nullptr : hits.front()->FindComponentInParents<ScrollView>();
    return view && view->IsLive() && view->MaxOffset() > 0 ? view : nullptr;
}

// Counts the object and its ancestors: null gives 0, a root 1, its child 2.
int DepthOf(const GameObject* object) {
    return object ? 1 + DepthOf(object->Parent()) : 0;
}

} // namespace

void UiSystem::AimPress() {
    for (const PointerInput::Event& event : Pointer().FrameEvents()) {
        if (event.Kind == PointerInput::EventKind::Press) {
            _aimedAt = ButtonAt(event.Position);
        }
    }
}

void UiSystem::DispatchPointer() {
    for (const PointerInput::Event& event : Pointer().FrameEvents()) {
        switch (event.Kind) {
        case PointerInput::EventKind::Press:
            Press(event.Position);
            break;
        case PointerInput::EventKind::Move:
            Move(event.Position);
            break;
        case PointerInput::EventKind::Release:
            Release(event.Position);
            break;
        case PointerInput::EventKind::Cancel:
            // The button is let go while the gesture still holds it; clearing first would leave it
            // pressed.
            LetGoOfButton();
            _gesture = {};
            break;
        case PointerInput::EventKind::Wheel:
            if (ScrollView* view = ScrollViewAt(event.Position)) {
                view->SetOffset(view->Offset() - event.WheelSteps * WheelStep);
            }
            break;
        }
    }
    // After the whole batch, so that several moves in a frame count as one. A release flings with
    // the velocity blended up to the frame before.
    TrackVelocity();
}

void UiSystem::UpdateLayout() {
    const World& world = Service<World>();
    if (_arrangedRevision == world.VisualRevision()) {
        return;
    }
    // Outer groups first, as they decide the widths of the inner ones.
    std::vector<LayoutGroup*> groups = LiveList<LayoutGroup>::All();
    std::ranges::sort(groups, {}, [](const LayoutGroup* group) { return DepthOf(&group->GetObject()); });
    for (const LayoutGroup* group : groups) {
        group->Arrange();
    }
    for (ScrollView* view : LiveList<ScrollView>::All()) {
        view->PlaceContent();
    }
    // Read again, because a revision raised by the arranging itself would otherwise cause another
    // pass next frame.
    _arrangedRevision = world.VisualRevision();
}

void UiSystem::Press(Vec2 position) {
    LetGoOfButton();
    _gesture = {_aimedAt, ScrollViewAt(position), position};
    if (_gesture.Pressed) {
        _gesture.Pressed->SetPressed(true);
    }
    if (_gesture.Scrolled) {
        _gesture.Scrolled->Fling(Vec2(0));
    }
}

void UiSystem::Move(Vec2 position) {
    // Last stays at the press until a drag begins: moves to 10 and 20 units away do nothing, and
    // one to 25 starts the drag with all 25.
    if (_gesture.Scrolled && (_gesture.IsDrag || glm::distance(position, _gesture.Last) > DragThreshold)) {
        _gesture.IsDrag = true;
        LetGoOfButton();
        const Vec2 delta = position - std::exchange(_gesture.Last, position);
        _gesture.MovedThisFrame += delta;
        _gesture.Scrolled->Drag(delta);
    }
    if (_gesture.Pressed) {
        _gesture.Pressed->SetPressed(_gesture.Pressed == ButtonAt(position));
    }
}

void UiSystem::Release(Vec2 position) {
    Move(position);
    if (_gesture.Scrolled) {
        _gesture.Scrolled->Fling(_gesture.Velocity);
    }
    // Taken before LetGoOfButton clears the pressed state; the handlers run last, with no gesture
    // under way.
    const Button* clicked = _gesture.Pressed && _gesture.Pressed->IsPressed() ? _gesture.Pressed.Get() : nullptr;
    LetGoOfButton();
    _gesture = {};
    if (clicked) {
        clicked->OnClick.Invoke();
    }
}

void UiSystem::LetGoOfButton() {
    if (const Ref<Button> button = std::exchange(_gesture.Pressed, nullptr)) {
        button->SetPressed(false);
    }
}

void UiSystem::TrackVelocity() {
    const float seconds = Time().UnscaledDelta();
    if (_gesture.IsDrag && seconds > 0) {
        // 30 units in 0.02 seconds are 1500 a second; blended with an earlier 500 they give 1000.
        // A frame without movement halves the velocity.
        const Vec2 latest = std::exchange(_gesture.MovedThisFrame, Vec2(0)) / seconds;
        _gesture.Velocity = glm::mix(_gesture.Velocity, latest, VelocityBlend);
    }
}

} // namespace dusk
