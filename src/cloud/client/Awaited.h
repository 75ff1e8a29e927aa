#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>

namespace dusk {

/// Calls `start` with a main-thread callback, and gives the result that the callback gets.
template <class Result>
Task<Result> Awaited(std::function<void(std::function<void(const Result&)>)> start, float pollSeconds = 0.025f) {
    const auto held = std::make_shared<std::optional<Result>>();
    start([held](const Result& result) { held->emplace(result); });
    while (!held->has_value()) {
        co_await Seconds(pollSeconds);
    }
    co_return std::move(**held);
}

} // namespace dusk
