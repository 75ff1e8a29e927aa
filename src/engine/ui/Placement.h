#pragma once

#include "engine/ui/UiComponent.h"

#include <vector>

namespace dusk {

/// A graphic and its place on the screen. It is good until the interface changes.
struct PlacedGraphic {
    Graphic* Element = nullptr;
    UiState State;

    bool Contains(Vec2 position) const;
};

/// The graphics that are not wholly transparent, from back to front. Objects are moved to the nearest of the pixels
/// that the screen has, so that a sliding panel takes its children along without any of them trembling.
std::vector<PlacedGraphic> PlaceVisibleGraphics(PixelSize screen);

/// The graphics that stop the pointer, from back to front.
std::vector<PlacedGraphic> PlaceRaycastTargets();

} // namespace dusk
