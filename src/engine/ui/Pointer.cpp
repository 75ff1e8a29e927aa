/*
 * Turns events queued at any time into one batch a frame, and keeps the position and the held
 * state in step with it.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

namespace dusk {

void PointerInput::QueueTap(Vec2 position) {
    QueuePress(position);
    QueueRelease(position);
}

void PointerInput::BeginFrame() {
    _frameEvents.clear();
    _isReleaseTaken = false;
    while (!_queued.empty()) {
        const Event event = _queued.front();
        _queued.pop_front();
        const bool endsPress = event.Kind == EventKind::Release || event.Kind == EventKind::Cancel;
        // After a cancel, the release that follows is dropped here, so WasReleased stays false.
        if (endsPress && !_isHeld) {
            continue;
        }
        _frameEvents.push_back(event);
        _isHeld = event.Kind == EventKind::Press || (_isHeld && !endsPress);
        // A cancel carries no real position, only zeros.
        if (event.Kind != EventKind::Cancel) {
            _position = event.Position;
        }
        if (event.Kind == EventKind::Release) {
            return;
        }
    }
}

bool PointerInput::Has(EventKind kind) const {
    return std::ranges::find(_frameEvents, kind, &Event::Kind) != _frameEvents.end();
}

} // namespace dusk
