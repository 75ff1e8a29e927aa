#include "framework/extras/input/BasicCameraController.h"

#include "engine/core/GameTime.h"

namespace dusk {

namespace {

constexpr float ShortestDrag = 1e-5f;

} // namespace

// In pixels, unlike every later position: a drag already held when the camera starts nudges it once.
void BasicCameraController::Start() {
    _previousPos = Pointer().Position();
    _tr = &GetTransform();
}

void BasicCameraController::Update() {
    const Vec2 position = GetMousePos();
    if (Pointer().WasPressed()) {
        _previousPos = position;
    }
    if (Pointer().IsHeld()) {
        MoveAgainst(position - _previousPos);
        _previousPos = position;
    }
}

void BasicCameraController::MoveAgainst(Vec2 drag) {
    Vec3 direction = -(drag.x * _tr->Right() + drag.y * _tr->Up());
    direction.y = 0;
    if (glm::length(direction) > ShortestDrag) {
        _tr->SetPosition(_tr->Position() + glm::normalize(direction) * Speed * Time().Delta());
    }
}

} // namespace dusk
