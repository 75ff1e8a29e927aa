#pragma once

#include "engine/core/Geometry.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace dusk {

/// A function through given points, level before the first and after the last: `{Keys: [[0, 0], [1, 1]]}`.
struct Curve {
    /// [time, value], in order of time.
    std::vector<Vec2> Keys;
    /// Eases in and out of each key instead of running straight.
    bool Smooth = false;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (Keys, Smooth))

} // namespace dusk
