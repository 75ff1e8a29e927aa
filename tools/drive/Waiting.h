#pragma once

#include <chrono>
#include <functional>

namespace dusk {

/// How long in real time a wait may look for its condition, counted from its start: enough for work on other threads
/// on a loaded machine, yet a wait that is never met gives up well within a minute.
inline constexpr std::chrono::seconds RealPatience{30};

/// Looks at the condition again and again until it holds, or gives up at `giveUp`. False if it never held.
bool HoldsBy(const std::function<bool()>& condition, std::chrono::steady_clock::time_point giveUp);

/// Runs at most `frames` frames through `step` until the condition holds. Once they have run out it goes on looking,
/// without running more, until `patience` has passed since the start: what the condition waits for may be the work of
/// a thread that the game does not wait for, and a wait on game time still ends where it was bounded. False if the
/// condition never held.
bool StepUntil(const std::function<bool()>& condition, const std::function<void()>& step, long frames,
               std::chrono::milliseconds patience = RealPatience);

} // namespace dusk
