#pragma once

#include "engine/graphics/Screen.h"
#include "engine/ui/Pointer.h"

namespace dusk {

class InputNormalized {
public:
    /// From (0, 0) at the screen's lower left corner to (1, 1) at its upper right.
    static Vec2 GetMousePos() { return Pointer().Position() / ScreenSize; }
};

} // namespace dusk
