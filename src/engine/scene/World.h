#pragma once

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dusk {

/// Owns every object, and gives the components their calls. Game code reaches it through `Scenes()`.
class World {
public:
    World();

    /// Holds the scene's root and, after it, the root of the objects that outlive scenes. All three are nameless.
    GameObject& Root() const { return *_root; }
    GameObject& SceneRoot() const { return *_scene; }
    GameObject& PersistentRoot() const { return *_persistent; }

    /// Disables and destroys the scene, then wakes `root` in its place. `between` runs while there is no scene.
    void ReplaceScene(std::unique_ptr<GameObject> root, const Action& between);
    /// Ends the scene and then the persistent objects.
    void Clear();

    void DestroyAtEndOfFrame(GameObject& object) { _doomed.emplace_back(&object); }
    void DestroyDoomed();

    void StartNewComponents();
    void Update();
    void LateUpdate();
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);

    /// Grows whenever something that may be visible changes.
    std::uint64_t VisualRevision() const { return _visualRevision; }
    void NoteVisualChange() { ++_visualRevision; }
    void NoteLiveSetChange();

private:
    /// The live components in hierarchy order, collected again only after one came or went.
    const std::vector<Component*>& LiveComponents();
    template <class Call>
    void CallStarted(Call call);
    void DestroyNow(GameObject& object);

    std::unique_ptr<GameObject> _root;
    Ref<GameObject> _scene;
    Ref<GameObject> _persistent;
    std::vector<Ref<GameObject>> _doomed;
    std::vector<Component*> _live;
    bool _liveIsStale = true;
    bool _mayHaveUnstarted = false;
    std::uint64_t _visualRevision = 0;
};

} // namespace dusk
