#pragma once

#include "engine/io/Bundle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

namespace dusk {

/// Outlives scenes, and keeps the bundle that all stories share open while one is played.
class CrossSceneContainer final : public Component {
public:
    /// Makes the one container if there is none yet.
    static void LoadIfNeed();

    /// Opens the shared bundle from the cache unless it is open.
    void LoadCommon();
    void UnLoadCommon();
    bool IsCommonOpen() const { return _common.IsOpen(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnActiveSceneChanged(const SceneInfo& scene);

    static inline Ref<CrossSceneContainer> _instance;
    Bundle _common;
    Asset<Prefab> _assets;
};

} // namespace dusk
