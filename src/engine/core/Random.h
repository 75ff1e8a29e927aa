#pragma once

#include "engine/core/RunContext.h"

#include <cstdint>
#include <random>

namespace dusk {

/// The run's one source of randomness, so that a seed replays a run. Main thread only.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _generator(seed) {}

    /// A uniform integer from `min` up to, but not including, `max`.
    int Range(int min, int max) { return max > min ? std::uniform_int_distribution(min, max - 1)(_generator) : min; }
    float Range(float min, float max) { return std::uniform_real_distribution(min, max)(_generator); }

private:
    std::mt19937_64 _generator;
};

inline RandomSource& Random() {
    return Service<RandomSource>();
}

} // namespace dusk
