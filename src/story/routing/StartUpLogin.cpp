#include "story/routing/StartUpLogin.h"

#include "cloud/signin/CanvasUpdateToken.h"
#include "cloud/signin/SocialLogins.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/host/Device.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "panels/errors/CanvasErrorServer.h"
#include "panels/errors/CanvasSaveWarning.h"
#include "playerdata/DataBaseProxy.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace dusk {

namespace {

using LoginProvider = UserData::LoginProvider;

/// The attempts of one start-up login, from the first until one succeeds or the player is sent on. It alone says
/// whether what arrives still counts: every late answer of a run, whether from the service, a sign-in or a panel, asks
/// `IsLate` with the number of its run.
struct Attempts {
    /// Counts the runs of attempts, so that nothing of an earlier run can act in a later one.
    int Number = 0;
    bool IsRunning = false;
    /// The player has been sent on; nothing that the run's attempts report changes anything.
    bool IsOver = false;
    double Began = 0;
    /// Time that a panel of the login has waited for the player, which does not count as trying.
    double Paused = 0;
    std::optional<double> PausedSince;
};

RunWide<Attempts> Current;

/// How often the patience looks again while a panel waits for the player.
constexpr float PausedCheckSeconds = 0.5f;

bool IsLate(int run) {
    return run != Current->Number || Current->IsOver;
}

void EndAttempts() {
    Current->IsRunning = false;
}

/// The player reads on from their own copy, which the next login that succeeds weighs against the account's.
void SendPlayerOn() {
    Current->IsOver = true;
    EndAttempts();
    DataBaseProxy& storage = DataBaseProxy::Instance();
    // A late answer would put the account's copy from before this play over it; the next login weighs the two.
    storage.AbandonLogin();
    if (!storage.Backend()) {
        storage.PlayOnDevice(DataBaseProxy::SavedUser().UserId);
    }
    CanvasErrorServer::ShowError([] { Scenes().Load(SceneName::MainMenu); });
}

double SecondsOfTrying() {
    const double now = Time().Elapsed();
    const double paused = Current->Paused + (Current->PausedSince ? now - *Current->PausedSince : 0);
    return now - Current->Began - paused;
}

bool HasRunOutOfPatience() {
    return SecondsOfTrying() >= StartUpLogin::PatienceSeconds;
}

/// While a login's panel waits for the player, the time is theirs, not the service's.
void PauseWhile(bool isWaitingForPlayer) {
    const double now = Time().Elapsed();
    if (isWaitingForPlayer && !Current->PausedSince) {
        Current->PausedSince = now;
    } else if (!isWaitingForPlayer && Current->PausedSince) {
        Current->Paused += now - *std::exchange(Current->PausedSince, std::nullopt);
    }
}

void WatchPatience(int run) {
    const double left = StartUpLogin::PatienceSeconds - SecondsOfTrying();
    const float wait = Current->PausedSince ? PausedCheckSeconds : static_cast<float>(std::max(left, 0.0));
    StartDetached(Component::Delayed(wait, [run] {
        if (IsLate(run) || !Current->IsRunning) {
            return;
        }
        if (Current->PausedSince || !HasRunOutOfPatience()) {
            WatchPatience(run);
        } else if (Device().IsNetworkReachable()) {
            Log::Error("Tried for {} s, give server error popup", StartUpLogin::PatienceSeconds);
            SendPlayerOn();
        }
    }));
}

void BeginAttempts() {
    if (Current->IsRunning) {
        return;
    }
    *Current = {.Number = Current->Number + 1, .IsRunning = true, .Began = Time().Elapsed()};
    WatchPatience(Current->Number);
}

void AgreeToAnything(const std::function<void(bool)>& answer) {
    answer(true);
}

void AskForFreshToken(int run, TokenAnswer answer) {
    if (!CanvasUpdateToken::Instance) {
        answer(false, "");
        return;
    }
    PauseWhile(true);
    CanvasUpdateToken::Instance->ShowLoginAgain([run, answer = std::move(answer)](bool isRenewed, std::string token) {
        if (!IsLate(run)) {
            PauseWhile(false);
        }
        answer(isRenewed, std::move(token));
    });
}

void OnAccountDeleted(int run) {
    if (IsLate(run)) {
        return;
    }
    EndAttempts();
    *CanvasUpdateToken::NeedToShowFullLoginOnStart = true;
    Scenes().Load(SceneName::MainMenu);
}

void OnFailed(int run, const StartUpLogin& attempt) {
    if (IsLate(run)) {
        return;
    }
    DataBaseProxy::Instance().ClearLoginFroRetry();
    int failures = attempt.Failures;
    if (Device().IsNetworkReachable()) {
        if (++failures >= StartUpLogin::MaxFailures) {
            Log::Error("Tried 10 times, give server error popup");
            SendPlayerOn();
            return;
        }
        if (HasRunOutOfPatience()) {
            Log::Error("Tried for {} s, give server error popup", StartUpLogin::PatienceSeconds);
            SendPlayerOn();
            return;
        }
        Log::Error("Try again: {}", failures);
    }
    StartDetached(Component::Delayed(StartUpLogin::RetrySeconds, [retry = attempt.Retry, failures] {
        if (!retry(failures)) {
            EndAttempts();
        }
    }));
}

void LogInAs(int run, UserData user, const StartUpLogin& attempt) {
    if (IsLate(run)) {
        return;
    }
    DataBaseProxy& storage = DataBaseProxy::Instance();
    if (!storage.AcceptsLogin(user.LoginType)) {
        EndAttempts();
        attempt.OnLoggedIn();
        return;
    }
    storage.Login(std::move(user), AgreeToAnything, std::bind_front(AskForFreshToken, run),
                  std::bind_front(OnAccountDeleted, run), [run, attempt](bool successLogin) {
                      if (!successLogin) {
                          OnFailed(run, attempt);
                      } else if (!IsLate(run)) {
                          EndAttempts();
                          attempt.OnLoggedIn();
                      }
                  });
}

/// A sign-in that cannot be renewed means play on the device for this run; the saved login stays for the next.
UserData Renewed(UserData user, bool isSignedIn, std::string token) {
    user.Token = std::move(token);
    if (!isSignedIn) {
        Log::Error("Something went wrong with login");
        user.LoginType = LoginProvider::None;
    }
    return user;
}

/// Tells a signed-in player whose sign-in could not be renewed where their saves now go: into their own copy on the
/// device, which the next sign-in weighs against the account's, or, without a readable one, into the local progress,
/// which no sign-in uploads.
void TellNotRenewed() {
    const bool isOnOwnCopy = !DataBaseProxy::Instance().DeviceCopyOwner().empty();
    CanvasSaveWarning::Tell(isOnOwnCopy ? SaveTrouble::SignInNotRenewed : SaveTrouble::SignInNotRenewedOnLocalProgress);
}

} // namespace

void LogInAtStartUp(StartUpLogin attempt) {
    BeginAttempts();
    const int run = Current->Number;
    UserData user = DataBaseProxy::SavedUser();
    if (user.LoginType != LoginProvider::Google) {
        LogInAs(run, std::move(user), attempt);
        return;
    }
    LoginWithGMail(
        true,
        [run, user = std::move(user), attempt = std::move(attempt)](bool isSignedIn, std::string token) {
            LogInAs(run, Renewed(user, isSignedIn, std::move(token)), attempt);
            if (!isSignedIn && !user.UserId.empty()) {
                TellNotRenewed();
            }
        },
        [run] { return IsLate(run); });
}

} // namespace dusk
