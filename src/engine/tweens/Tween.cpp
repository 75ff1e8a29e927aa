/*
 * Handles hold only a weak pointer, so each setter locks it, writes into the shared state if that
 * still exists, and returns the handle for chaining. A sequence has no clock of its own: it places
 * its tweens in time by lengthening their delays. Those delays count from each tween's own making,
 * so a sequence lines up only when its tweens are made at the same time.
 */
#include "engine/tweens/Tween.h"

#include "engine/core/RunContext.h"
#include "engine/tweens/RunningTween.h"
#include "engine/tweens/TweenRunner.h"

#include <algorithm>

namespace dusk {

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = _tween.lock()) {
        tween->Delay = seconds;
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = _tween.lock()) {
        tween->Easing = ease;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto tween = _tween.lock()) {
        tween->Loops = count;
        tween->Looping = type;
    }
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto tween = _tween.lock()) {
        tween->Completed = std::move(action);
    }
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = _tween.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    if (const auto tween = _tween.lock()) {
        // Only marks the tween; `TweenRunner::Advance` takes it out of the list.
        tween->Ended = true;
    }
}

Sequence& Sequence::Append(const Tween& tween) {
    _lastStart = _end;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (const auto running = tween._tween.lock()) {
        // Adds to the tween's own delay. After a tween of 2 s, appending one of 3 s with a delay
        // of 1 s gives a delay of 3 and an end of 6.
        running->Delay += _lastStart;
        _end = std::max(_end, running->Length());
        _tweens.push_back(tween);
    }
    return *this;
}

void Sequence::Kill() {
    for (const Tween& tween : _tweens) {
        tween.Kill();
    }
    *this = {};
}

Tween StartTween(Object* target, float duration, std::function<TweenStep()> begin) {
    return Service<TweenRunner>().Start(target, duration, std::move(begin));
}

} // namespace dusk
