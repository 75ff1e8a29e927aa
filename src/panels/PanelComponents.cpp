#include "panels/PanelComponents.h"

#include "engine/scene/Registration.h"
#include "panels/blockers/CanvasWaitForLoad.h"
#include "panels/errors/CanvasError.h"
#include "panels/errors/CanvasErrorDevice.h"
#include "panels/errors/CanvasErrorServer.h"
#include "panels/errors/CanvasErrorUpdateByDev.h"
#include "panels/errors/CanvasLoadWarning.h"
#include "panels/notices/CanvasGotRewardFromAds.h"
#include "panels/prompts/CanvasGDPR.h"
#include "panels/prompts/CanvasWarningUserExists.h"

namespace dusk {

void RegisterPanelComponents(ComponentRegistry& registry) {
    Register<CanvasWaitForLoad>(registry);
    Register<CanvasError, CanvasErrorDevice, CanvasErrorServer, CanvasErrorUpdateByDev, CanvasLoadWarning>(registry);
    Register<CanvasGotRewardFromAds>(registry);
    Register<CanvasGDPR, CanvasWarningUserExists>(registry);
}

} // namespace dusk
