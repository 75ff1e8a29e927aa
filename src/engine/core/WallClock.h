#pragma once

#include "engine/core/RunContext.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace dusk {

/// A span in units of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment in UTC, from year 1 to year 9999.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDateTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

/// The device's calendar clock. Any thread may read it.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public IWallClock {
public:
    DateTime Now() const override { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }
};

/// A clock that moves only when it is told to.
class SteppedClock final : public IWallClock {
public:
    explicit SteppedClock(DateTime start = SystemClock().Now()) : _ticks(start.time_since_epoch().count()) {}

    DateTime Now() const override { return DateTime(TimeSpan(_ticks)); }
    void Advance(std::chrono::duration<double> span) { _ticks += std::chrono::round<TimeSpan>(span).count(); }

private:
    std::atomic<std::int64_t> _ticks;
};

inline DateTime Now() {
    return Service<IWallClock>().Now();
}

} // namespace dusk
