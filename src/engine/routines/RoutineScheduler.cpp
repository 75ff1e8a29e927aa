/*
 * Keeps the started routines and resumes them when they are due. A routine runs until it awaits a
 * `RoutineWait`, whose `Park` notes in the `RunningRoutine` what to resume and when. `ResumeDue`
 * checks those notes and goes on from there. Stopping a routine only marks it, and `DropEnded`
 * frees it later.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace dusk {
namespace {

/// Keeps a wait of a whole number of frames from losing a frame to rounding.
constexpr double TimeTolerance = 1e-5;

} // namespace

struct RunningRoutine {
    explicit RunningRoutine(Routine root, Component* host)
        : Root(std::move(root)),
          IsHosted(host),
          Host(host),
          HostDeactivations(host ? host->GetObject().Deactivations() : 0) {}

    // Comparing counts also catches an object that was hidden and shown again between two checks:
    // started at 2, it now has 3, though it is active.
    bool IsRunning() const {
        return !Ended && (!IsHosted || (Host && Host->GetObject().Deactivations() == HostDeactivations));
    }
    double Clock() const { return IsHosted ? Time().Elapsed() : Time().UnscaledElapsed(); }
    // The frame test makes even a zero wait last: parked in frame 10, it is due in frame 11 at the
    // earliest. The condition is asked last, once the time is up.
    bool IsDue() const {
        return Time().Frame() > ParkedInFrame && Clock() + TimeTolerance >= WakeTime && (!Condition || Condition());
    }

    Routine Root;
    // Tells a routine that never had a host from one whose host is gone; `Host` is null in both
    // cases.
    bool IsHosted;
    Ref<Component> Host;
    unsigned HostDeactivations;
    bool Ended = false;

    // The innermost suspended coroutine, which may be a task that the root awaits.
    std::coroutine_handle<> Waiting;
    std::uint64_t ParkedInFrame = 0;
    double WakeTime = 0;
    std::function<bool()> Condition;
};

void RoutineWait::Park(RunningRoutine& routine, std::coroutine_handle<> waiting) {
    routine.Waiting = waiting;
    routine.ParkedInFrame = Time().Frame();
    routine.WakeTime = routine.Clock() + Duration;
    routine.Condition = std::move(Condition);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) {
        routine->Ended = true;
    }
}

RoutineHandle StartDetached(Routine routine) {
    return Service<RoutineScheduler>().Start(nullptr, std::move(routine));
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), host);
    // Needed before the first resume: a wait parks in its promise's owner, and awaited tasks copy
    // the owner from their caller.
    running->Root._frame.promise().Owner = running.get();
    running->Waiting = running->Root._frame;
    _routines.push_back(running);
    Guarded([&] { Resume(*running); });
    return RoutineHandle(running);
}

void RoutineScheduler::ResumeDue() {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // Refers to the routine and not to the vector's element, so it stays good when a new
        // routine makes the vector grow.
        RunningRoutine& routine = *_routines[i];
        try {
            if (routine.IsRunning() && routine.IsDue()) {
                Resume(routine);
            }
        } catch (const std::exception& failure) {
            routine.Ended = true;
            Log::Write(LogLevel::Error, Log::Describe(failure));
        }
    }
}

void RoutineScheduler::DropEnded() {
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void RoutineScheduler::DropAll() {
    _routines.clear();
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    // Cleared before resuming, since the routine may park again meanwhile and set its next
    // condition.
    routine.Condition = nullptr;
    routine.Waiting.resume();
    if (routine.Root._frame.done()) {
        // Marked first, because `await_resume` rethrows the failure that the routine ended with.
        routine.Ended = true;
        routine.Root.await_resume();
    }
}

} // namespace dusk
