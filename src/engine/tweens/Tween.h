#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/tweens/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace dusk {

struct RunningTween;

enum class LoopType { Restart, Yoyo };

/// Names a running tween, and sets it up in the frame it was made. Every call is harmless once the tween has ended.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    /// `count` passes in all, or `Forever`.
    Tween SetLoops(int count, LoopType type) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Drops the tween where it stands.
    void Kill() const;

private:
    friend class Sequence;

    std::weak_ptr<RunningTween> _tween;
};

/// Tweens that run one after another, or side by side, and are killed together.
class Sequence {
public:
    /// Starts the tween when everything before it has ended.
    Sequence& Append(const Tween& tween);
    /// Starts the tween together with the one appended last.
    Sequence& Join(const Tween& tween);
    /// Kills the tweens and leaves the sequence empty.
    void Kill();

private:
    std::vector<Tween> _tweens;
    float _lastStart = 0;
    float _end = 0;
};

/// Puts a tweened value where it is at that eased fraction of its way.
using TweenStep = std::function<void(float)>;

/// `begin` runs once the delay is over, takes the start value and gives the step.
Tween StartTween(Object* target, float duration, std::function<TweenStep()> begin);

template <class T>
T Lerp(const T& from, const T& to, float amount) {
    return from * (1 - amount) + to * amount;
}

/// Tweens a value of `target` through its getter and setter. The tween ends with the target.
template <class Getter, class Setter, class T>
Tween TweenTo(Object* target, Getter get, Setter set, T to, float duration) {
    return StartTween(target, duration, [=]() -> TweenStep {
        return [=, from = T(get())](float amount) { set(from == to ? to : Lerp(from, to, amount)); };
    });
}

/// Tweens a property: `TweenProperty(this, &Image::Alpha, &Image::SetAlpha, 1.0f, seconds)`.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target* target, Getter get, Setter set, T to, float duration) {
    return TweenTo(target, std::bind_front(get, target), std::bind_front(set, target), to, duration);
}

} // namespace dusk
