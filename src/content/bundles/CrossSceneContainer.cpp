/*
 * Keeps one component under the persistent root, where it listens for scene changes. Entering a
 * scene other than the main menu or the loading scene opens the shared bundle and takes its
 * prefab. Both are held until UnLoadCommon or destruction.
 */
#include "content/bundles/CrossSceneContainer.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/bundles/AssetLoaderHelper.h"
#include "framework/SceneIndex.h"

namespace dusk {

void CrossSceneContainer::LoadIfNeed() {
    if (!_instance) {
        _instance = &Scenes().PersistentRoot().AddChild("CrossSceneContainer").AddComponent<CrossSceneContainer>();
    }
}

void CrossSceneContainer::LoadCommon() {
    // If the bundle was absent, the handle is still closed, so the next such scene change tries
    // again.
    if (!_common.IsOpen()) {
        _common = AssetLoaderHelper::GetAssetBundle(AssetBundlePath::Common, AssetBundlePath::Common);
        _assets = AssetLoaderHelper::LoadMainAsset<Prefab>(_common);
    }
}

void CrossSceneContainer::UnLoadCommon() {
    // The asset is let go before the bundle it came from is closed.
    _assets = nullptr;
    _common.Close();
}

void CrossSceneContainer::Awake() {
    Scenes().ActiveSceneChanged.Add(this, &CrossSceneContainer::OnActiveSceneChanged);
}

void CrossSceneContainer::OnDestroy() {
    Scenes().ActiveSceneChanged.Remove(this, &CrossSceneContainer::OnActiveSceneChanged);
    UnLoadCommon();
}

void CrossSceneContainer::OnActiveSceneChanged(const SceneInfo& scene) {
    if (scene.Name != SceneName::MainMenu && scene.Name != SceneName::Loading) {
        LoadCommon();
    }
}

} // namespace dusk
