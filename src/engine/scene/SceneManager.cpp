/*
 * Keeps one pending scene request and carries it out in ApplyRequest. Each load only stores a
 * request, replacing the one before; LoadAsync stores it without a scene, which a task supplies
 * later. Until the scene is there, ApplyRequest does nothing and the old scene stays.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/TaskPool.h"
#include "engine/data/RecordJson.h"
#include "engine/data/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace dusk {
namespace {

AssetFile SceneFile(const std::string& name) {
    return {Resources().shared_from_this(), name, "scenes/" + name + ".json"};
}

} // namespace

int SceneManager::Count() const {
    return static_cast<int>(Names().size());
}

void SceneManager::Load(const std::string& name) {
    // Names() refers to one cached list, which is why iterators from separate calls can be
    // compared.
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) {
        throw std::out_of_range("There is no scene \"" + name + "\"");
    }
    Load(static_cast<int>(found - Names().begin()));
}

void SceneManager::Load(int index) {
    const SceneInfo info = InfoAt(index);
    Load(info, std::make_shared<const Prefab>(SceneFile(info.Name)));
}

void SceneManager::LoadAsync(int index) {
    _request = {InfoAt(index), nullptr};
    Tasks().Run(
        this, [file = SceneFile(_request->Info.Name)] { return std::make_shared<const Prefab>(file); },
        [this, index](std::shared_ptr<const Prefab> scene) {
            // A later request may have replaced this one. After LoadAsync(1) and LoadAsync(2), the
            // result for 1 finds Index 2 and is dropped.
            if (_request && _request->Info.Index == index) {
                _request->Scene = std::move(scene);
            }
        });
}

void SceneManager::Load(SceneInfo info, std::shared_ptr<const Prefab> scene) {
    _request = {std::move(info), std::move(scene)};
}

GameObject& SceneManager::Root() const {
    return _world.SceneRoot();
}

GameObject& SceneManager::PersistentRoot() const {
    return _world.PersistentRoot();
}

void SceneManager::ApplyRequest() {
    if (!_request || !_request->Scene) {
        return;
    }
    // Taken out before anything wakes, so that a load requested by the new scene's components
    // stays pending for the next call.
    const Request request = *std::exchange(_request, std::nullopt);
    Log::Message("Opening the scene {}", request.Info.Name);
    // Build runs before the old scene is destroyed, so that scene stays if it throws. _active
    // changes in between: components being destroyed still see the old scene, waking ones the new.
    _world.ReplaceScene(request.Scene->Build(), [&] { _active = request.Info; });
    ActiveSceneChanged.Invoke(_active);
    _world.StartNewComponents();
}

const std::vector<std::string>& SceneManager::Names() const {
    if (_names.empty()) {
        _names = ParseRecord<std::vector<std::string>>(SceneFile("index").Read());
    }
    return _names;
}

SceneInfo SceneManager::InfoAt(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("There is no scene " + std::to_string(index));
    }
    return {Names()[static_cast<std::size_t>(index)], index};
}

} // namespace dusk
