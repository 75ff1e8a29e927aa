/*
 * Keeps the tweens in the order of their making and moves each to the time passed since then.
 * Ending a tween only marks it; entries are erased in one place, after the loop in `Advance`, so a
 * callback that kills tweens does not shift the indices of a running loop.
 */
#include "engine/tweens/TweenRunner.h"

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/tweens/RunningTween.h"

namespace dusk {
namespace {

void MoveGuarded(RunningTween& tween, double elapsed) {
    try {
        tween.MoveTo(elapsed);
    } catch (const std::exception& failure) {
        // Ended, or it would throw and be logged again in every frame.
        tween.Ended = true;
        Log::Write(LogLevel::Error, Log::Describe(failure));
    }
}

} // namespace

Tween TweenRunner::Start(Object* target, float duration, std::function<TweenStep()> begin) {
    _tweens.push_back(std::make_shared<RunningTween>(
        RunningTween{target, duration, std::move(begin), Time().Frame(), Time().Elapsed()}));
    return Tween(_tweens.back());
}

void TweenRunner::Advance() {
    // By index: a completion may start tweens.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // Refers to the shared object and not to the vector's slot, so it stays valid when a
        // completion starts a tween and the vector grows.
        RunningTween& tween = *_tweens[i];
        if (tween.IsActive() && tween.MadeInFrame < Time().Frame()) {
            MoveGuarded(tween, Time().Elapsed() - tween.MadeAt);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void TweenRunner::Kill(const Object* target) {
    for (const auto& tween : _tweens) {
        if (tween->Target == target) {
            tween->Ended = true;
        }
    }
}

void TweenRunner::Complete(const Object* target) {
    // The count is taken first, so tweens that a completion starts are left to run.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        RunningTween& tween = *_tweens[i];
        if (tween.Target == target && tween.IsActive() && !tween.IsEndless()) {
            MoveGuarded(tween, tween.Length());
        }
    }
}

} // namespace dusk
