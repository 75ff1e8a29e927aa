#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Component.h"

namespace dusk {

class Canvas;
class Graphic;

/// Where an object of the interface is, and what it has inherited from the objects above it.
struct UiState {
    /// From the object's own space to screen positions.
    Affine ToScreen;
    /// The object's rectangle in its own space.
    Rect Area;
    /// The part of the screen that the masks above leave open.
    Rect Clip{Vec2(0), ScreenSize};
    /// Multiplies the colours; it carries the alpha of the canvas groups.
    Color Tint;
    bool BlocksRaycasts = true;
    /// Null outside every canvas.
    const Canvas* Surface = nullptr;
};

/// A component that takes part in drawing and raycasting the interface.
class UiComponent : public Component {
public:
    /// Changes the state of this object and of those below it.
    virtual void Affect(UiState& /*state*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
};

inline Color operator*(const Color& first, const Color& second) {
    return {first.R * second.R, first.G * second.G, first.B * second.B, first.A * second.A};
}

} // namespace dusk
