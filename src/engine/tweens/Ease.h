#pragma once

#include <boost/describe/enum.hpp>

namespace dusk {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCirc, InQuint, OutBack };
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCirc, InQuint, OutBack)

/// How far along a tween is when `time` (0 to 1) of its duration has passed.
float Evaluate(Ease ease, float time);

} // namespace dusk
