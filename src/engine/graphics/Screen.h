#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RunContext.h"

namespace dusk {

using PixelSize = glm::ivec2;

/// The screen in canvas units, whatever the window's size. A screen position counts them from the lower left corner.
inline constexpr Vec2 ScreenSize{1080, 1920};
inline constexpr PixelSize DefaultWindowSize{540, 960};

/// What the picture is drawn on.
struct DisplayInfo {
    /// The part of the window that shows the screen.
    PixelSize Pixels = DefaultWindowSize;
    /// When false, the cameras' image effects are left out.
    bool SupportsImageEffects = true;
};

inline DisplayInfo& Display() {
    return Service<DisplayInfo>();
}

/// The largest rectangle of the screen's shape in the middle of a window, in whole pixels.
inline Rect Letterbox(PixelSize window) {
    const Vec2 room(window);
    const Vec2 size = glm::max(glm::round(ScreenSize * glm::min(room.x / ScreenSize.x, room.y / ScreenSize.y)), 1.0f);
    return {glm::floor((room - size) / 2.0f), size};
}

} // namespace dusk
