/*
 * Finds the two keys around a time and blends their values, holding the end values outside them.
 */
#include "engine/graphics/Curve.h"

#include <algorithm>

namespace dusk {

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    // The search is strict, so of several keys at one time the last counts, and the division below
    // never meets two equal times.
    const auto next = std::ranges::find_if(Keys, [time](Vec2 key) { return key.x > time; });
    if (next == Keys.begin()) {
        return next->y;
    }
    const Vec2 previous = *std::prev(next);
    if (next == Keys.end()) {
        return previous.y;
    }
    const float amount = (time - previous.x) / (next->x - previous.x);
    return glm::mix(previous.y, next->y, Smooth ? glm::smoothstep(0.0f, 1.0f, amount) : amount);
}

} // namespace dusk
