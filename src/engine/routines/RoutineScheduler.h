#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace dusk {

class Component;

/// Owns the running routines and resumes them, oldest first, after each frame's updates.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait. Without a host it lives until it ends or the game does.
    RoutineHandle Start(Component* host, Routine routine);
    void ResumeDue();
    /// Frees the frames of the routines that have ended or lost their host.
    void DropEnded();
    void DropAll();

private:
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

} // namespace dusk
