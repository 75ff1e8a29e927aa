#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace dusk {

class Button;
class ScrollView;

/// The interface's steps of a frame.
class UiSystem {
public:
    /// Notes which button the frame's press is on. It runs before the updates and routines: a quick tap is pressed and
    /// released in one frame, and must not click a button that they bring up in answer to it.
    void AimPress();

    /// Turns the frame's pointer events into clicks and scrolling. It runs after the updates and routines, so that
    /// they see the interface as it was before a click.
    void DispatchPointer();

    /// Arranges the layout groups and scroll views, if anything has changed since the last time.
    void UpdateLayout();

private:
    /// What the pointer has done since it was pressed.
    struct Gesture {
        Ref<Button> Pressed;
        Ref<ScrollView> Scrolled;
        Vec2 Last{0};
        Vec2 MovedThisFrame{0};
        Vec2 Velocity{0};
        bool IsDrag = false;
    };

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void LetGoOfButton();
    void TrackVelocity();

    Ref<Button> _aimedAt;
    Gesture _gesture;
    std::uint64_t _arrangedRevision = 0;
};

} // namespace dusk
