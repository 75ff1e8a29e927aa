/*
 * Queues actions under a lock and runs them in the order they came.
 */
#include "framework/timing/WaitRoutineSystem.h"

#include "engine/core/Log.h"

namespace dusk {

void WaitRoutineSystem::CallInMainThread(Action call) {
    const std::scoped_lock lock(_lock);
    _mainThreadActions.push_back(std::move(call));
}

void WaitRoutineSystem::Update() {
    std::vector<Action> batch;
    {
        const std::scoped_lock lock(_lock);
        // Leaves the queue empty and the lock soon released, so an action may queue another, which
        // waits for the next update.
        batch.swap(_mainThreadActions);
    }
    for (const Action& action : batch) {
        Guarded(action);
    }
}

} // namespace dusk
