/*
 * Keeps the scene and the persistent objects under one root and calls their components in
 * hierarchy order. NoteLiveSetChange only raises flags, and the list of live components is rebuilt
 * when next asked for. Each pass first starts what is new, so that Start comes before a
 * component's first Update.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

namespace dusk {

World::World() : _root(std::make_unique<GameObject>("")) {
    _root->Refresh(true);
    _scene = &_root->AddChild("");
    _persistent = &_root->AddChild("");
}

void World::ReplaceScene(std::unique_ptr<GameObject> root, const Action& between) {
    DestroyNow(*_scene);
    CallIfSet(between);
    // Adopted inactive, so that it wakes only once it is the first child and _scene points to it.
    root->SetActive(false);
    _scene = &_root->Adopt(std::move(root));
    _scene->SetSiblingIndex(0);
    _scene->SetActive(true);
}

void World::Clear() {
    ReplaceScene(std::make_unique<GameObject>(""), nullptr);
    DestroyNow(*_persistent);
    _persistent = &_root->AddChild("");
}

void World::DestroyDoomed() {
    while (!_doomed.empty()) {
        // OnDestroy may doom more objects, so each batch is taken out of _doomed before it is
        // worked through. A Ref is empty if its object has already gone, for instance with its
        // parent.
        for (const Ref<GameObject>& object : std::exchange(_doomed, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
}

void World::DestroyNow(GameObject& object) {
    // Deactivating comes before OnDestroy, so the search below must include inactive objects.
    // Components that never woke get no OnDestroy.
    object.SetActive(false);
    for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (component->_awake) {
            Guarded([component] { component->OnDestroy(); });
        }
    }
    object.Detach();
    NoteLiveSetChange();
}

void World::StartNewComponents() {
    // A Start may bring further components to life, which raises the flag again for another round.
    while (std::exchange(_mayHaveUnstarted, false)) {
        for (Component* component : LiveComponents()) {
            // _started is set before the call, so that Start runs only once. A component that is
            // not live keeps it unset and can start later.
            if (component->_live && !std::exchange(component->_started, true)) {
                Guarded([component] { component->Start(); });
            }
        }
    }
}

template <class Call>
void World::CallStarted(Call call) {
    StartNewComponents();
    for (Component* component : LiveComponents()) {
        // Tested right before the call, because an earlier one in the same pass may have disabled
        // the component.
        if (component->_live && component->_started) {
            Guarded([&] { call(*component); });
        }
    }
}

void World::Update() {
    CallStarted([](Component& component) { component.Update(); });
}

void World::LateUpdate() {
    CallStarted([](Component& component) { component.LateUpdate(); });
}

void World::NotifyFocus(bool hasFocus) {
    CallStarted([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    CallStarted([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::NoteLiveSetChange() {
    _liveIsStale = true;
    _mayHaveUnstarted = true;
    NoteVisualChange();
}

const std::vector<Component*>& World::LiveComponents() {
    if (std::exchange(_liveIsStale, false)) {
        _live.clear();
        _root->ForEachComponent(Search::ActiveOnly, [this](Component& component) {
            if (component._live) {
                _live.push_back(&component);
            }
        });
    }
    return _live;
}

} // namespace dusk
