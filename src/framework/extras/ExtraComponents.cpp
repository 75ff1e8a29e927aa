/*
 * Registers the component types of the extras in one registry. The second call takes the
 * components of EmptyClasses.h, which do nothing but may still be named by a scene.
 */
#include "framework/extras/ExtraComponents.h"

#include "engine/scene/Registration.h"
#include "framework/extras/EmptyClasses.h"
#include "framework/extras/input/BasicCameraController.h"
#include "framework/extras/progress/SceneProgression.h"
#include "framework/extras/progress/UiProgressView.h"
#include "framework/extras/time/TimeService.h"

namespace dusk {

void RegisterExtraComponents(ComponentRegistry& registry) {
    Register<TimeServiceMono, SceneProgression, UiProgressView, UiProgressViewBar, BasicCameraController>(registry);
    Register<CaptureScreenShot, ChangePivot, FPSDisplay, TestCompression>(registry);
}

} // namespace dusk
