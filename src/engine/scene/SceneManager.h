#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

class Prefab;
class World;

struct SceneInfo {
    std::string Name;
    /// The place in the game's list of scenes; -1 before the first scene.
    int Index = -1;
};

/// The active scene and the way to another. A load takes effect at the end of a frame, and the last request wins.
class SceneManager final : public Object {
public:
    /// The names of the scenes in index order come from the resource "scenes/index.json".
    explicit SceneManager(World& world) : _world(world) {}

    const SceneInfo& Active() const { return _active; }
    int Count() const;
    bool IsLoading() const { return _request.has_value(); }

    /// These throw for a scene that the game does not have.
    void Load(const std::string& name);
    void Load(int index);
    /// The old scene runs on while a task reads the new one.
    void LoadAsync(int index);
    /// Loads a scene that is not in the list.
    void Load(SceneInfo info, std::shared_ptr<const Prefab> scene);

    /// The nameless parent of the scene's top objects.
    GameObject& Root() const;
    /// The nameless parent of the objects that outlive scenes.
    GameObject& PersistentRoot() const;

    /// Every `T` of the scene and then of the persistent objects, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return Root().Parent()->GetComponentsInChildren<T>(search);
    }

    template <class T>
    Ref<T> Find(Search search = Search::ActiveOnly) const {
        return Root().Parent()->GetComponentInChildren<T>(search);
    }

    /// Called after the new scene has woken and before it starts.
    CallbackList<SceneInfo> ActiveSceneChanged;

    /// Changes the scene if one is ready. The frame calls this.
    void ApplyRequest();

private:
    struct Request {
        SceneInfo Info;
        /// Null until it has been read.
        std::shared_ptr<const Prefab> Scene;
    };

    const std::vector<std::string>& Names() const;
    SceneInfo InfoAt(int index) const;

    World& _world;
    SceneInfo _active;
    std::optional<Request> _request;
    mutable std::vector<std::string> _names;
};

inline SceneManager& Scenes() {
    return Service<SceneManager>();
}

} // namespace dusk
