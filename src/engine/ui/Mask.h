#pragma once

#include "engine/ui/UiComponent.h"

namespace dusk {

/// Cuts what is below this object to its upright rectangle, for the eye and for the pointer.
class Mask final : public UiComponent {
public:
    static void ClipToArea(UiState& state) {
        state.Clip = Intersection(state.Clip, state.ToScreen.BoundsOf(state.Area));
    }

    void Affect(UiState& state) const override { ClipToArea(state); }
};

} // namespace dusk
