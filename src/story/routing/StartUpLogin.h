#pragma once

#include "engine/core/Action.h"

namespace dusk {

/// One attempt to replay the saved login.
struct StartUpLogin {
    /// The failure with a network at which the attempts end.
    static constexpr int MaxFailures = 11;
    static constexpr float RetrySeconds = 1;
    /// How long the attempts may go on, from the first and offline time included, before the player is told, even while
    /// one is still waiting. Time that a panel waits for the player does not count; without a network at the end, the
    /// attempts end at the first failure once there is one.
    static constexpr float PatienceSeconds = 30;

    /// How many attempts before this one failed while a network was reachable.
    int Failures = 0;
    Action OnLoggedIn;
    /// Makes the next attempt, given the new count; false when a newer scene change has taken its place.
    std::function<bool(int failures)> Retry;
};

/// Calls one of the attempt's two callbacks, perhaps at once. Or it opens the main menu: for local play when the
/// account has been deleted, and behind the server-error panel, with the player's own copy kept on the device, when
/// the attempts are used up or have taken too long.
void LogInAtStartUp(StartUpLogin attempt);

} // namespace dusk
