#pragma once

#include "engine/scene/Component.h"

#include <mutex>
#include <vector>

namespace dusk {

/// The scene's host of timed callbacks, and its queue of actions for the main thread.
///
/// A callback runs even if whoever asked for it has been hidden. One that may be destroyed first wraps it in `Weak`.
class WaitRoutineSystem final : public Component {
public:
    /// The instance that woke last.
    static inline Ref<WaitRoutineSystem> Instance;

    RoutineHandle WaitRoutine(float seconds, Action callBack) { return After(seconds, std::move(callBack)); }

    /// The routine that `WaitRoutine` starts.
    static Routine Wait(float seconds, Action callBack) { return Delayed(seconds, std::move(callBack)); }

    /// Runs `call` in a later update. Any thread may call this while the scene lives.
    void CallInMainThread(Action call);

private:
    void Awake() override { Instance = this; }
    void Update() override;

    std::mutex _lock;
    std::vector<Action> _mainThreadActions;
};

} // namespace dusk
