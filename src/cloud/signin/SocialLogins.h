#pragma once

#include "engine/core/Action.h"
#include "engine/routines/Routine.h"
#include "services/GoogleSignIn.h"

#include <functional>
#include <string>

/// Getting a token from a social account. An answer comes on the main thread and may outlive the asker's scene.
namespace dusk {

/// The token is empty unless the player is signed in.
using TokenAnswer = std::function<void(bool isSignedIn, std::string token)>;

/// `silent` renews the last sign-in instead of asking the player. A cancelled or failed sign-in signs out.
void LoginWithGMail(bool silent, TokenAnswer callBack);
/// The same, for an asker that may no longer want the answer when it comes. A late answer is dropped whole, and a
/// late failure signs nobody out: the player may have signed in again since.
void LoginWithGMail(bool silent, TokenAnswer callBack, std::function<bool()> isLate);
/// The bare sign-in.
Task<SignInResult> GetSignGoogleSignIn(bool silent);

/// Reports an activation and runs `action` at once or, if the social network is not initialised, once it is.
void WhenSocialNetworkIsReady(Action action);
void LoginWithFacebook(TokenAnswer callBack);

} // namespace dusk
