#include "panels/errors/CanvasLoadWarning.h"

#include "engine/scene/SceneManager.h"
#include "panels/Navigation.h"

namespace dusk {

Ref<CanvasLoadWarning> CanvasLoadWarning::Instance() {
    if (!_instance) {
        _instance = Scenes().Find<CanvasLoadWarning>(Search::IncludeInactive);
    }
    return _instance;
}

void CanvasLoadWarning::Close() {
    _root->SetActive(false);
    // A file that cannot be deleted must not strand the player in the broken scene.
    Guarded([] { Navigation().DiscardDownloads(); });
    Navigation().Reload();
}

} // namespace dusk
