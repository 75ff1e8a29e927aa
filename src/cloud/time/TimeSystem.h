#pragma once

#include "engine/core/RunContext.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"

namespace dusk {

/// The scene's clock for whatever pays out by elapsed time: the save service's time, fetched once a run and moved on
/// by the device's clock. In the start-up scene it is never available.
class TimeSystem final : public Component {
public:
    /// The device's time until a fetch has succeeded.
    DateTime CurrentTime() const { return *_lastTime + (Now() - *_lastTimeUpdate); }
    /// A fetch has succeeded in this run, and none is under way.
    bool IsAvailable() const { return _isAvailable; }

    /// Fetches the time unless that is under way. A failed fetch is repeated, after ever longer pauses.
    void UpdateTime();

private:
    void Awake() override;
    void Fetch(float pauseAfterFailure);
    void Anchor(DateTime serverTime);

    static inline RunWide<DateTime> _lastTime;
    /// The device's time when `_lastTime` arrived.
    static inline RunWide<DateTime> _lastTimeUpdate;
    static inline RunWide<bool> _updatedInAwake;

    bool _isAvailable = false;
};

} // namespace dusk
