#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Transform.h"

namespace dusk::CameraExtensions {

/// The part of the world that the camera shows.
inline Bounds OrthographicBounds(const Camera& camera) {
    const float height = 2 * camera.OrthographicSize();
    return {camera.GetTransform().Position(), {height * ScreenSize.x / ScreenSize.y, height, 0}};
}

} // namespace dusk::CameraExtensions
