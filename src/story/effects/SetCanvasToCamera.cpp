/*
 * Switches the canvas between the overlay and the camera that carries CameraPostProssesBuildIn, on
 * the same signal that sets that component's targets. Each signal decides anew, so one without a
 * fitting effect puts the canvas back on the overlay.
 */
#include "story/effects/SetCanvasToCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "story/effects/CameraPostProssesBuildIn.h"

namespace dusk {

void SetCanvasToCamera::OnGrayScale(OnGrayScaleEffect obj) {
    // The partial gray scale counts only where IsPart is set. If it is the signal's sole effect
    // and IsPart is false, the canvas goes to the overlay.
    if (obj.IsFullGrayScale || obj.IsVignette || obj.IsVignetteRed || (obj.IsPartGrayScale && IsPart)) {
        SetForEffect();
    } else {
        DisableEffect();
    }
}

void SetCanvasToCamera::SetForEffect() const {
    _canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    if (const auto effects = Scenes().Find<CameraPostProssesBuildIn>()) {
        _canvas->SetWorldCamera(effects->GetObject().GetComponent<Camera>());
        _canvas->SetSortingLayer("UI");
    }
}

void SetCanvasToCamera::DisableEffect() const {
    _canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    _canvas->SetSortingLayer(std::string(Canvas::DefaultLayer));
}

void SetCanvasToCamera::OnDestroy() {
    if (_signal) {
        _signal->UnSub(this, &SetCanvasToCamera::OnGrayScale);
    }
}

} // namespace dusk
