/*
 * Makes the panels' component types known to the registry, grouped by the folder they come from:
 * blockers, errors, notices, popups and prompts. The panel headers shown with it only
 * forward-declare types such as `Label`, `Image` and `SignalBus`, so the includes here bring in
 * the full definitions where the `Register` templates are instantiated.
 */
#include "panels/PanelComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "framework/signals/SignalBus.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "panels/blockers/CanvasBlocker.h"
#include "panels/blockers/CanvasWaitForLoad.h"
#include "panels/errors/CanvasError.h"
#include "panels/errors/CanvasErrorDevice.h"
#include "panels/errors/CanvasErrorServer.h"
#include "panels/errors/CanvasErrorUpdateByDev.h"
#include "panels/errors/CanvasLaunchNotice.h"
#include "panels/errors/CanvasLoadWarning.h"
#include "panels/errors/CanvasSaveWarning.h"
#include "panels/notices/CanvasGotRewardFromAds.h"
#include "panels/notices/TimeUI.h"
#include "panels/popups/CanvasActorsPopupMessage.h"
#include "panels/popups/PopupHandler.h"
#include "panels/prompts/CanvasAdsWarning.h"
#include "panels/prompts/CanvasGDPR.h"
#include "panels/prompts/CanvasWarningUserExists.h"
#include "panels/prompts/ResetWarning.h"

namespace dusk {

// A new panel type needs both its include above and a place in one of these lists to be registered
// here. The grouping is for the reader: each call works on the same registry.
void RegisterPanelComponents(ComponentRegistry& registry) {
    Register<CanvasBlocker, CanvasWaitForLoad>(registry);
    Register<CanvasError, CanvasErrorDevice, CanvasErrorServer, CanvasErrorUpdateByDev, CanvasLaunchNotice,
             CanvasLoadWarning, CanvasSaveWarning>(registry);
    Register<CanvasGotRewardFromAds, TimeUI>(registry);
    Register<CanvasActorsPopupMessage, PopupHandler>(registry);
    Register<CanvasAdsWarning, CanvasGDPR, CanvasWarningUserExists, ResetWarning>(registry);
}

} // namespace dusk
