#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RunContext.h"

#include <deque>
#include <vector>

namespace dusk {

/// The mouse and the finger as one. Positions are screen positions (see `ScreenSize`).
/// Hosts queue events at any time; what a frame reads stays the same all through that frame.
class PointerInput {
public:
    enum class EventKind { Move, Press, Release, Cancel, Wheel };

    struct Event {
        EventKind Kind;
        Vec2 Position;
        float WheelSteps = 0;
    };

    Vec2 Position() const { return _position; }
    bool IsHeld() const { return _isHeld; }
    bool WasPressed() const { return Has(EventKind::Press); }
    bool WasReleased() const { return Has(EventKind::Release); }
    /// A reader that acts on this frame's release takes it, so that readers after it leave the release alone: the tap
    /// that closes a menu does nothing else. Taking lasts until the next frame.
    void TakeRelease() { _isReleaseTaken = true; }
    bool IsReleaseTaken() const { return _isReleaseTaken; }

    void QueueMove(Vec2 position) { _queued.push_back({EventKind::Move, position}); }
    void QueuePress(Vec2 position) { _queued.push_back({EventKind::Press, position}); }
    void QueueRelease(Vec2 position) { _queued.push_back({EventKind::Release, position}); }
    void QueueTap(Vec2 position);
    /// Ends a press without a release, as when the window loses the focus.
    void QueueCancel() { _queued.push_back({EventKind::Cancel, Vec2(0)}); }
    /// Positive steps roll away from the player, toward the top of a list.
    void QueueWheel(Vec2 position, float steps) { _queued.push_back({EventKind::Wheel, position, steps}); }

    /// Takes the queued events up to the first release. The rest wait, so that each of two quick taps gets a frame.
    void BeginFrame();
    const std::vector<Event>& FrameEvents() const { return _frameEvents; }

private:
    bool Has(EventKind kind) const;

    std::deque<Event> _queued;
    std::vector<Event> _frameEvents;
    Vec2 _position{0};
    bool _isHeld = false;
    bool _isReleaseTaken = false;
};

inline PointerInput& Pointer() {
    return Service<PointerInput>();
}

} // namespace dusk
