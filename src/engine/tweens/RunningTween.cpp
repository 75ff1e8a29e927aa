#include "engine/tweens/RunningTween.h"

#include <cmath>

namespace dusk {
namespace {

/// Keeps a tween of a whole number of frames from losing a frame to rounding.
constexpr double TimeTolerance = 1e-5;

} // namespace

void RunningTween::MoveTo(double elapsed) {
    if (elapsed + TimeTolerance < Delay) {
        return;
    }
    if (!Step) {
        Step = Begin();
    }
    Ended = Duration <= 0 || (!IsEndless() && elapsed + TimeTolerance >= Length());

    double pass = Loops - 1;
    const double withinPass = Ended ? 1 : std::modf(std::max(elapsed - Delay, 0.0) / Duration, &pass);
    const bool backward = Looping == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    Step(Evaluate(Easing, static_cast<float>(backward ? 1 - withinPass : withinPass)));

    if (Ended) {
        CallOnce(Completed);
    }
}

} // namespace dusk
