/*
 * Shifts the camera sideways towards the speaker. Each MoveCameraPosition signal starts a tween
 * from wherever the camera is to an offset from _startPos, which UpdateStartPos resets when the
 * camera is placed anew.
 */
#include "story/effects/CameraParallax.h"

#include <stdexcept>

namespace dusk {
namespace {

float SideOf(ActorPosition position) {
    switch (position) {
    case ActorPosition::Left:
        return -1;
    case ActorPosition::Right:
        return 1;
    case ActorPosition::Center:
        return 0;
    }
    throw std::out_of_range("not an actor position");
}

} // namespace

void CameraParallax::UpdateStartPos() {
    GetTransform().KillTweens();
    _startPos = GetTransform().Position();
}

// By then the first environment has placed the camera.
Routine CameraParallax::SubscribeLater() {
    co_await NextFrame();
    co_await NextFrame();
    _startPos = GetTransform().Position();
    _signalBus->Sub(this, &CameraParallax::OnCameraMove);
}

void CameraParallax::OnCameraMove(MoveCameraPosition obj) {
    GetTransform().KillTweens();
    // Measured from _startPos, not the current position, so repeated moves to one side do not add
    // up.
    GetTransform().MoveTo(_startPos + Vec3(SideOf(obj.ActorPosition) * PowerDif, 0, 0), Duration);
}

} // namespace dusk
