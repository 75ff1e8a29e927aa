#pragma once

#include "engine/core/RunContext.h"

#include <cstdint>

namespace dusk {

/// The frame clock, in seconds since the run began. It moves only between frames.
class GameTime {
public:
    void Advance(float seconds) {
        _unscaledDelta = seconds;
        _delta = seconds * Scale;
        _unscaledElapsed += _unscaledDelta;
        _elapsed += _delta;
        ++_frame;
    }

    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double Elapsed() const { return _elapsed; }
    double UnscaledElapsed() const { return _unscaledElapsed; }
    std::uint64_t Frame() const { return _frame; }

    /// 0 stops hosted routines and tweens.
    float Scale = 1;
    /// The pace the window keeps.
    int TargetFrameRate = 30;

private:
    float _delta = 0;
    float _unscaledDelta = 0;
    double _elapsed = 0;
    double _unscaledElapsed = 0;
    std::uint64_t _frame = 0;
};

inline GameTime& Time() {
    return Service<GameTime>();
}

} // namespace dusk
