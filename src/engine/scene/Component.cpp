/*
 * Ties a component's hooks to the state of its object. `FollowObject` compares the wanted state
 * with the stored one and calls a hook only on a change, so it may be called repeatedly. Routines
 * and tweens are passed on to their services.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenRunner.h"

namespace dusk {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (SetVisible(_enabled, enabled)) {
        FollowObject();
    }
}

// On an inactive object the routine is destroyed unstarted, and the empty handle reports that it
// is not running.
RoutineHandle Component::StartRoutine(Routine routine) {
    return _object->IsActiveInHierarchy() ? Service<RoutineScheduler>().Start(this, std::move(routine))
                                          : RoutineHandle();
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

// Static and with parameters by value, so the coroutine's frame holds all it needs and no `this`.
Routine Component::Delayed(float seconds, Action action) {
    co_await Seconds(seconds);
    CallIfSet(action);
}

void Component::KillTweens() const {
    Service<TweenRunner>().Kill(this);
}

void Component::CompleteTweens() const {
    Service<TweenRunner>().Complete(this);
}

void Component::NoteVisualChange() const {
    if (_object && _object->IsActiveInHierarchy()) {
        Service<World>().NoteVisualChange();
    }
}

void Component::FollowObject() {
    if (!_awake && _object->IsActiveInHierarchy()) {
        // Set before the call, so that an `Awake` that leads back here does not run twice.
        _awake = true;
        Guarded([this] { Awake(); });
    }
    // Read after waking, which may itself have hidden the object.
    const bool live = _enabled && _object->IsActiveInHierarchy();
    if (live == _live) {
        return;
    }
    // Stored before the hook runs, so a nested change is compared with the new state.
    _live = live;
    Service<World>().NoteLiveSetChange();
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

} // namespace dusk
