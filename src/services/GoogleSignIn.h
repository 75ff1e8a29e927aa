#pragma once

#include "engine/core/RunContext.h"

#include <functional>
#include <string>

namespace dusk {

enum class SignInOutcome { SignedIn, Canceled, Failed };

struct SignInResult {
    SignInOutcome Outcome = SignInOutcome::Failed;
    /// A credential; empty unless signed in.
    std::string IdToken;
};

/// Signing in with a Google account. A result may arrive on any thread, and never before the call has returned.
class IGoogleSignIn {
public:
    using Completion = std::function<void(SignInResult)>;

    virtual ~IGoogleSignIn() = default;

    /// Makes the following sign-ins answer with an id token for that client.
    virtual void RequestIdTokenFor(const std::string& webClientId) = 0;
    virtual void SignIn(Completion onFinished) = 0;
    /// Renews the last sign-in without asking the player; fails when there is none.
    virtual void SignInSilently(Completion onFinished) = 0;
    virtual void SignOut() = 0;
};

inline IGoogleSignIn& GoogleSignIn() {
    return Service<IGoogleSignIn>();
}

} // namespace dusk
