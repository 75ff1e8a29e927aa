#include "story/routing/StartUpLogin.h"

#include "cloud/signin/CanvasUpdateToken.h"
#include "cloud/signin/SocialLogins.h"
#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "panels/errors/CanvasErrorServer.h"
#include "playerdata/DataBaseProxy.h"

namespace dusk {

namespace {

using LoginProvider = UserData::LoginProvider;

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
    *CanvasUpdateToken::NeedToShowFullLoginOnStart = true;
    Scenes().Load(SceneName::MainMenu);
}

void OnFailed(const StartUpLogin& attempt) {
    DataBaseProxy::Instance().ClearLoginFroRetry();
    int failures = attempt.Failures;
    if (Device().IsNetworkReachable()) {
        if (++failures >= StartUpLogin::MaxFailures) {
            Log::Error("Tried 10 times, give server error popup");
            CanvasErrorServer::ShowError([] { Scenes().Load(SceneName::MainMenu); });
            return;
        }
        Log::Error("Try again: {}", failures);
    }
    StartDetached(Component::Delayed(StartUpLogin::RetrySeconds, std::bind_front(attempt.Retry, failures)));
}

void LogInAs(UserData user, const StartUpLogin& attempt) {
    DataBaseProxy& storage = DataBaseProxy::Instance();
    if (!storage.AcceptsLogin(user.LoginType)) {
        attempt.OnLoggedIn();
        return;
    }
    storage.Login(std::move(user), AgreeToAnything, AskForFreshToken, OnAccountDeleted, [attempt](bool successLogin) {
        if (successLogin) {
            attempt.OnLoggedIn();
        } else {
            OnFailed(attempt);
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
