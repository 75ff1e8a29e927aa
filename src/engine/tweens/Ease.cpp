/*
 * Hands the elapsed fraction of a tween to the GLM curve that matches its ease and returns the
 * eased fraction.
 */
#include "engine/tweens/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace dusk {

float Evaluate(Ease ease, float time) {
    // The end is exactly 1 for any ease, so a tween that ends on a forward pass lands on its
    // target without rounding.
    if (time >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return glm::quadraticEaseIn(time);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(time);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(time);
    case Ease::InOutSine:
        return glm::sineEaseInOut(time);
    case Ease::OutCirc:
        return glm::circularEaseOut(time);
    case Ease::InQuint:
        return glm::quinticEaseIn(time);
    case Ease::OutBack:
        return glm::backEaseOut(time);
    }
    return time;
}

} // namespace dusk
