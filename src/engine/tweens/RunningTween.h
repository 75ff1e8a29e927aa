#pragma once

#include "engine/tweens/Tween.h"

#include <cstdint>

namespace dusk {

/// The state behind a `Tween` handle.
struct RunningTween {
    bool IsActive() const { return !Ended && Target; }
    bool IsEndless() const { return Loops == Tween::Forever; }
    /// Seconds from the tween's making to its end.
    float Length() const { return Delay + Duration * static_cast<float>(Loops); }
    void MoveTo(double elapsed);

    Ref<Object> Target;
    float Duration = 0;
    std::function<TweenStep()> Begin;
    std::uint64_t MadeInFrame = 0;
    double MadeAt = 0;

    float Delay = 0;
    Ease Easing = Ease::OutQuad;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Action Completed;

    TweenStep Step;
    bool Ended = false;
};

} // namespace dusk
