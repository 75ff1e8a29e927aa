/*
 * Wraps the Google and Facebook sign-ins so that callers get a flag and a token, or for Google a
 * task with the full result. Google results are posted to the run's task queue before anything
 * handles them, while Facebook's callback is handed straight to the network.
 */
#include "cloud/signin/SocialLogins.h"

#include "cloud/client/Awaited.h"
#include "engine/core/Log.h"
#include "engine/core/TaskPool.h"
#include "services/Deployment.h"
#include "services/SocialNetwork.h"

namespace dusk {
namespace {

/// The result comes through the run's queue rather than the scene's, which may be gone before the player has chosen.
void BeginGoogleSignIn(bool silent, std::function<void(const SignInResult&)> onMainThread) {
    // The queue is looked up now, so the finishing callback needs only the pointer.
    auto onFinished = [tasks = &Tasks(), onMainThread = std::move(onMainThread)](SignInResult result) {
        tasks->Post(std::bind_front(onMainThread, std::move(result)));
    };
    if (silent) {
        GoogleSignIn().SignInSilently(std::move(onFinished));
    } else {
        GoogleSignIn().SignIn(std::move(onFinished));
    }
}

} // namespace

void LoginWithGMail(bool silent, TokenAnswer callBack) {
    LoginWithGMail(silent, std::move(callBack), nullptr);
}

void LoginWithGMail(bool silent, TokenAnswer callBack, std::function<bool()> isLate) {
    GoogleSignIn().RequestIdTokenFor(Deployed().GoogleWebClientId);
    BeginGoogleSignIn(silent, [callBack = std::move(callBack), isLate = std::move(isLate)](const SignInResult& result) {
        // A late result is dropped whole, with neither an answer nor a sign-out, so whoever
        // supplies this test must settle the wait itself.
        if (isLate && isLate()) {
            Log::Message("The Google sign-in answered too late to count");
            return;
        }
        Log::Message("LoginGPlay: 4");
        if (result.Outcome == SignInOutcome::SignedIn) {
            CallIfSet(callBack, true, result.IdToken);
            return;
        }
        if (result.Outcome == SignInOutcome::Failed) {
            Log::Message("Game: FailToLogin!");
        }
        // Reached for every outcome but a sign-in, though only a failure is logged above.
        GoogleSignIn().SignOut();
        CallIfSet(callBack, false, "");
    });
}

// Gives the raw outcome: unlike the callback form, it neither checks for lateness nor signs out.
Task<SignInResult> GetSignGoogleSignIn(bool silent) {
    return Awaited<SignInResult>(std::bind_front(BeginGoogleSignIn, silent));
}

// When the network is ready the action runs before this returns; otherwise it is handed to the
// initialization.
void WhenSocialNetworkIsReady(Action action) {
    if (SocialNetwork().IsInitialized()) {
        SocialNetwork().ReportActivation();
        action();
    } else {
        SocialNetwork().Initialize(std::move(action), nullptr);
    }
}

void LoginWithFacebook(TokenAnswer callBack) {
    SocialNetwork().SetShareDialogMode(ShareDialogMode::Native);
    SocialNetwork().LogIn({"public_profile"}, [callBack = std::move(callBack)] {
        // The login callback has no arguments, so the outcome is read from the network's state;
        // receivers must check the flag before using the token.
        CallIfSet(callBack, SocialNetwork().IsLoggedIn(), SocialNetwork().AccessToken());
    });
}

} // namespace dusk
