#pragma once

#include "engine/tweens/Tween.h"

#include <memory>
#include <vector>

namespace dusk {

/// Owns the running tweens and advances them, oldest first. A tween first moves in the frame after it was made.
class TweenRunner {
public:
    Tween Start(Object* target, float duration, std::function<TweenStep()> begin);
    void Advance();
    void Kill(const Object* target);
    /// Jumps the target's tweens to their end. Endless ones run on.
    void Complete(const Object* target);

private:
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

} // namespace dusk
