#include "framework/extras/time/Detectors.h"

#include "engine/core/Log.h"
#include "framework/extras/store/SavableAPI.h"

#include <cmath>

namespace dusk {

namespace {

constexpr std::chrono::seconds LongestFrame{1};

std::int64_t Ticks(DateTime moment) {
    return (moment - MinDateTime).count();
}

TimeSpan SinceStored(SavableAPI& store, SaveId id, DateTime now) {
    // A damaged file may hold any number; outside the calendar it would overflow the difference.
    const std::int64_t last = std::clamp(store.GetLong(id, Ticks(now)), Ticks(MinDateTime), Ticks(MaxDateTime));
    return TimeSpan(Ticks(now) - last);
}

} // namespace

MissingDetector::MissingDetector(SavableAPI& savableApi, TimeService& timeService, SaveId saveId)
    : _savableApi(savableApi), _id(saveId) {
    timeService.Register(this);
}

void MissingDetector::OnUpdate(float /*deltaTime*/) {
    const DateTime now = Now();
    if (const TimeSpan gap = SinceStored(_savableApi, _id, now); gap > LongestFrame) {
        FireMissingEvent(std::chrono::duration<double>(gap).count());
    }
    _savableApi.SaveLong(_id, Ticks(now));
}

void MissingDetector::FireMissingEvent(double secondsMissing) {
    _list.ForEach([=](IMissingHandler& handler) { Guarded([&] { handler.OnMissing(secondsMissing); }); });
}

int DailyDetector::GetCurrentDay(DateTime now) {
    const std::chrono::duration<double, std::chrono::days::period> days = SinceStored(_savable, _saveId, now);
    return static_cast<int>(std::nearbyint(static_cast<float>(days.count())));
}

void DailyDetector::SetCurrentDay(DateTime now) {
    _savable.SaveLong(_saveId, Ticks(now));
}

} // namespace dusk
