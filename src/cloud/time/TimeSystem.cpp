/*
 * Keeps the server time and its arrival time run-wide, so a later scene wakes without fetching.
 * UpdateTime lowers the availability flag and Fetch retries until the service answers. Anchor then
 * stores both times and raises the flag.
 */
#include "cloud/time/TimeSystem.h"

#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"

namespace dusk {
namespace {

constexpr float FirstPauseSeconds = 1;
constexpr float LongestPauseSeconds = 60;

} // namespace

void TimeSystem::Awake() {
    _isAvailable = Scenes().Active().Index != SceneIndex::StartUp;
    if (!*_updatedInAwake) {
        UpdateTime();
    }
}

void TimeSystem::UpdateTime() {
    // The flag is also the lock: a call during a fetch finds it false and starts nothing.
    if (std::exchange(_isAvailable, false)) {
        Fetch(FirstPauseSeconds);
    }
}

void TimeSystem::Fetch(float pauseAfterFailure) {
    KestalSaveServiceWeb2::GetTime(Weak(this, [this, pauseAfterFailure](const TimeResult& result) {
        if (result.IsSuccess) {
            Anchor(result.Time);
        } else {
            // The waits are 1, 2, 4, 8, 16, 32 and then 60 seconds.
            After(pauseAfterFailure,
                  [this, pauseAfterFailure] { Fetch(std::min(2 * pauseAfterFailure, LongestPauseSeconds)); });
        }
    }));
}

void TimeSystem::Anchor(DateTime serverTime) {
    *_lastTime = serverTime;
    *_lastTimeUpdate = Now();
    *_updatedInAwake = true;
    _isAvailable = true;
}

} // namespace dusk
