/*
 * Finds the camera that draws a canvas, ranks the canvas by it, and fits its rectangle to the
 * screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Transform.h"

#include <limits>

namespace dusk {

const Camera* Canvas::DrawingCamera() const {
    const Camera* camera = _renderMode == dusk::RenderMode::ScreenSpaceCamera ? _camera.Get() : nullptr;
    return camera && camera->IsLive() && !camera->TargetTexture() ? camera : nullptr;
}

std::tuple<float, bool, int> Canvas::Rank() const {
    const Camera* camera = DrawingCamera();
    // Infinity puts overlays after any finite camera depth, and false sorts before true, which
    // puts the default layer lowest.
    return {camera ? camera->Depth() : std::numeric_limits<float>::infinity(), _sortingLayer != DefaultLayer,
            _sortingOrder};
}

void Canvas::FitToScreen() const {
    Transform& transform = GetTransform();
    transform.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    transform.SetSizeDelta(ScreenSize);
    // A pivot of 0 gives minus half the screen, so the rectangle stays centred wherever its pivot
    // is.
    transform.SetAnchoredPosition((transform.Pivot() - 0.5f) * ScreenSize);
}

int Canvas::WakeOrder() const {
    // Other components measure their rectangles when they wake.
    return std::numeric_limits<int>::min();
}

} // namespace dusk
