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
#include "playerdata/DataBaseProxy.h"

namespace dusk {

namespace {

using LoginProvider = UserData::LoginProvider;

/// The attempts of one start-up login, from the first until one succeeds or the player is sent on.
struct Attempts {
    /// Counts the runs of attempts, so that the patience of an earlier one cannot end a later one.
    int Number = 0;
    bool IsRunning = false;
    /// The player has been sent on; what the attempt in flight reports changes no scene.
    bool IsOver = false;
    double Began = 0;
};

RunWide<Attempts> Current;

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

bool HasRunOutOfPatience() {
    return Time().Elapsed() - Current->Began >= StartUpLogin::PatienceSeconds;
}

void BeginAttempts() {
    if (Current->IsRunning) {
        return;
    }
    *Current = {.Number = Current->Number + 1, .IsRunning = true, .Began = Time().Elapsed()};
    StartDetached(Component::Delayed(StartUpLogin::PatienceSeconds, [number = Current->Number] {
        if (Current->Number == number && Current->IsRunning && Device().IsNetworkReachable()) {
            Log::Error("Tried for {} s, give server error popup", StartUpLogin::PatienceSeconds);
            SendPlayerOn();
        }
    }));
}

void AgreeToAnything(const std::function<void(bool)>& answer) {
    answer(true);
}

void AskForFreshToken(TokenAnswer answer) {
    if (CanvasUpdateToken::Instance) {
        CanvasUpdateToken::Instance->ShowLoginAgain(std::move(answer));
    } else {
        answer(false, "");
    }
}

void OnAccountDeleted() {
    EndAttempts();
    *CanvasUpdateToken::NeedToShowFullLoginOnStart = true;
    Scenes().Load(SceneName::MainMenu);
}

void OnFailed(const StartUpLogin& attempt) {
    DataBaseProxy::Instance().ClearLoginFroRetry();
    if (Current->IsOver) {
        return;
    }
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

void LogInAs(UserData user, const StartUpLogin& attempt) {
    DataBaseProxy& storage = DataBaseProxy::Instance();
    if (!storage.AcceptsLogin(user.LoginType)) {
        EndAttempts();
        attempt.OnLoggedIn();
        return;
    }
    storage.Login(std::move(user), AgreeToAnything, AskForFreshToken, OnAccountDeleted, [attempt](bool successLogin) {
        if (!successLogin) {
            OnFailed(attempt);
        } else if (!Current->IsOver) {
            EndAttempts();
            attempt.OnLoggedIn();
        }
    });
}

/// A sign-in that cannot be renewed means local play for this run; the saved login stays for the next.
UserData Renewed(UserData user, bool isSignedIn, std::string token) {
    user.Token = std::move(token);
    if (!isSignedIn) {
        Log::Error("Something went wrong with login");
        user.LoginType = LoginProvider::None;
    }
    return user;
}

} // namespace

void LogInAtStartUp(StartUpLogin attempt) {
    BeginAttempts();
    UserData user = DataBaseProxy::SavedUser();
    if (user.LoginType != LoginProvider::Google) {
        LogInAs(std::move(user), attempt);
        return;
    }
    LoginWithGMail(true, [user = std::move(user), attempt = std::move(attempt)](bool isSignedIn, std::string token) {
        LogInAs(Renewed(user, isSignedIn, std::move(token)), attempt);
    });
}

} // namespace dusk
