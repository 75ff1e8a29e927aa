#pragma once

#include "engine/core/Random.h"

#include <ranges>

namespace dusk {

/// The choices of a seeded run. They are apart from the game's own randomness.
class Dice : public RandomSource {
public:
    using RandomSource::RandomSource;

    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

    /// There must be at least one.
    template <std::ranges::random_access_range Choices>
    const auto& Pick(const Choices& choices) {
        return choices[Range(0, static_cast<int>(std::ranges::size(choices)))];
    }
};

} // namespace dusk
