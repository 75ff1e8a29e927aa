/*
 * Waits for a condition, either by looking at it in real time or by running frames first and then
 * looking.
 */
#include "drive/Waiting.h"

#include <thread>

namespace dusk {
namespace {

constexpr std::chrono::milliseconds LookAgainAfter(1);

} // namespace

bool HoldsBy(const std::function<bool()>& condition, std::chrono::steady_clock::time_point giveUp) {
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(LookAgainAfter);
    }
    return true;
}

bool StepUntil(const std::function<bool()>& condition, const std::function<void()>& step, long frames,
               std::chrono::milliseconds patience) {
    // Fixed before the first frame, so slow frames use up the patience too.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (long frame = 0; frame < frames; ++frame) {
        if (condition()) {
            return true;
        }
        step();
    }
    // This looks at least once, even past the deadline, so what the last frame brought about still
    // counts.
    return HoldsBy(condition, giveUp);
}

} // namespace dusk
