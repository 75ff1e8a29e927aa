#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Sums of currency and points stop at the ends of `int` instead of wrapping round.
namespace dusk {

constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int left, int right) {
    return Saturate(std::int64_t{left} + right);
}

constexpr int SaturatingSubtract(int left, int right) {
    return Saturate(std::int64_t{left} - right);
}

} // namespace dusk
