#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"

namespace dusk {

class UiHelper {
public:
    /// The interface elements under the pointer, the topmost first.
    static std::vector<GameObject*> RaycastMouse() { return Raycast(Pointer().Position()); }
    static bool IsOnUi() { return !RaycastMouse().empty(); }
};

} // namespace dusk
