#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>

namespace dusk {

class GameObject;
class Transform;

/// A piece of behaviour on a scene object, which owns it.
///
/// A component lists its authored fields and the operations that buttons may call with BOOST_DESCRIBE_CLASS, and is
/// added to the `ComponentRegistry` by its folder. Its constructor must not touch the engine: `Awake` is for that.
class Component : public Object {
public:
    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    /// A disabled component gets no updates and is not drawn; its routines run on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return _live; }

    /// Runs the routine up to its first wait. It ends when this object is deactivated; on an inactive one nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts a routine that waits and then runs the action.
    RoutineHandle After(float seconds, Action action);
    /// That routine, not yet started.
    static Routine Delayed(float seconds, Action action);

    /// Drops the tweens whose target this is.
    void KillTweens() const;
    /// Jumps the tweens whose target this is to their end.
    void CompleteTweens() const;

protected:
    /// Within a scene or a new object, lower values wake first.
    virtual int WakeOrder() const { return 0; }

    /// Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update; in hierarchy order within a scene.
    virtual void Start() {}
    virtual void Update() {}
    /// After the frame's updates, routines, clicks and tweens.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. The rest of its scene is still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

    /// Stores a value that affects the picture, and asks for a new frame if it changed.
    template <class Field, class Value>
    bool SetVisible(Field& field, Value&& value) {
        if (field == value) {
            return false;
        }
        field = std::forward<Value>(value);
        NoteVisualChange();
        return true;
    }
    void NoteVisualChange() const;

private:
    friend class GameObject;
    friend class World;

    /// Wakes, enables or disables the component, whichever its object's state calls for.
    void FollowObject();

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
};

} // namespace dusk
