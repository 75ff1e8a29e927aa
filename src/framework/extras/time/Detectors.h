#pragma once

#include "engine/core/WallClock.h"
#include "framework/extras/store/DataSource.h"
#include "framework/extras/time/TimeService.h"

/// Each detector keeps one moment among the longs of a store, as 100 ns ticks since the first day of year 1.
/// The store must outlive it.
namespace dusk {

class SavableAPI;

class IMissingHandler {
public:
    virtual ~IMissingHandler() = default;

    virtual void OnMissing(double secondMissing) = 0;
};

/// Reports, once, each gap of more than a second between two frames: a pause, or the time between two runs.
class MissingDetector final : public Object, public IUpdater {
public:
    MissingDetector(SavableAPI& savableApi, TimeService& timeService, SaveId saveId);

    void Register(std::derived_from<IMissingHandler> auto* handler) { _list.Add(handler); }
    void UnRegister(const IMissingHandler* handler) { _list.Remove(handler); }

    void OnUpdate(float deltaTime) override;
    /// A handler that fails is logged, and the rest still run.
    void FireMissingEvent(double secondsMissing);

private:
    SavableAPI& _savableApi;
    SaveId _id;
    ListenerList<IMissingHandler> _list;
};

/// Counts the days since a stored moment.
class DailyDetector {
public:
    DailyDetector(SavableAPI& savable, SaveId saveId) : _savable(savable), _saveId(saveId) {}

    /// Rounded to the nearest day, halves to the even one. Without a stored moment the count starts now.
    int GetCurrentDay(DateTime now);
    void SetCurrentDay(DateTime now);

private:
    SavableAPI& _savable;
    SaveId _saveId;
};

} // namespace dusk
