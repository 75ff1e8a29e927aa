/*
 * Runs a panel that holds at most one waiting answer. Asking again, closing or destroying the
 * panel declines it, and a Facebook sign-in fulfils it with the token.
 */
#include "cloud/signin/CanvasUpdateToken.h"

#include "cloud/signin/SettingsScreen.h"
#include "engine/scene/SceneManager.h"

#include <boost/algorithm/string/predicate.hpp>

namespace dusk {
namespace {

constexpr float WaitSeconds = 2;

} // namespace

void CanvasUpdateToken::Start() {
    Instance = this;
    // The scene is tested first, so the flag stays set through other scenes until a main menu
    // takes it.
    if (boost::icontains(Scenes().Active().Name, "mainmenu") && std::exchange(*NeedToShowFullLoginOnStart, false)) {
        ShowLoginAgain(nullptr);
        // Must follow the call above, which resets it to false.
        _isFullLogin = true;
    }
}

void CanvasUpdateToken::ShowLoginAgain(TokenAnswer answer) {
    Decline();
    _action = std::move(answer);
    _isFullLogin = false;
    _root->SetActive(true);
    _later->SetActive(true);
}

void CanvasUpdateToken::StartLogin() {
    if (_isFullLogin) {
        OpenSettingsScreen();
        Close();
    } else {
        WhenSocialNetworkIsReady(Weak(this, [this] { LoginFacebook(); }));
    }
}

void CanvasUpdateToken::LoginFacebook() {
    LoginWithFacebook(Weak(this, [this](bool isSignedIn, const std::string& token) {
        // A failed sign-in leaves both panel and answer in place for another try.
        if (isSignedIn) {
            _root->SetActive(false);
            CallOnce(_action, true, token);
        }
    }));
}

void CanvasUpdateToken::Close() {
    _root->SetActive(false);
    Decline();
}

Routine CanvasUpdateToken::Wait(Action action) {
    return Delayed(WaitSeconds, std::move(action));
}

} // namespace dusk
