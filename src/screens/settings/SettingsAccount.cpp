// The account block of the settings screen, and the logins that start from it.
#include "cloud/signin/CanvasUpdateToken.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "screens/menu/MenuStoryView.h"
#include "screens/settings/Settings.h"
#include "story/routing/SceneTransition.h"

#include <stdexcept>

namespace dusk {

using LoginProvider = UserData::LoginProvider;

void Settings::UpdateViewForLogin() {
    if (!DataHandler::CanShowLogin()) {
        _loginRoot->SetActive(false);
        _areadyLoginRoot->SetActive(false);
        return;
    }
    const DataBaseProxy& saves = DataBaseProxy::Instance();
    _loginRoot->SetActive(!saves.IsLogin());
    _areadyLoginRoot->SetActive(saves.IsLogin());
    // Signing in again to the account of that copy weighs it against the account's, rather than taking the account's.
    const bool isOnOwnCopy = !saves.DeviceCopyOwner().empty();
    _signInText->SetActive(!isOnOwnCopy);
    _signInAgainText->SetActive(isOnOwnCopy);
    _idTextDebug->SetText(saves.IsLogin() ? saves.GetUserID() : "");
    _versionTextDebug->SetText(App().Version);
}

void Settings::CopyDeviceId() {
    Device().CopyToClipboard(DataBaseProxy::Instance().GetUserID());
    ShowCopyText();
}

void Settings::ShowCopyText() {
    ShowBriefly(_copyMessage, _copyTimer);
}

void Settings::OnPressFacebook() {
    WhenSocialNetworkIsReady(Weak(this, [this] { LoginFacebook(); }));
}

void Settings::LoginFacebook() {
    if (!CanStartLogin()) {
        return;
    }
    Log::Message("LoginFacebook: 1");
    StartLogin();
    LoginWithFacebook(Weak(this, [this](bool isSignedIn, std::string token) {
        Log::Message("LoginFacebook: 2");
        if (!isSignedIn) {
            FailToLogin();
            return;
        }
        Log::Message("LoginFacebook: 3");
        LogInWith(LoginProvider::Facebook, std::move(token));
    }));
}

void Settings::LoginGPlay() {
    if (!CanStartLogin()) {
        return;
    }
    StartLogin();
    LoginWithGMail(/*silent=*/false, Weak(this, [this](bool isSignedIn, std::string token) {
                       if (isSignedIn) {
                           LogInWith(LoginProvider::Google, std::move(token));
                       } else {
                           FailToLogin();
                       }
                   }));
}

void Settings::LoginApple() {
    throw std::logic_error("No support Apple sign in On Android");
}

void Settings::OnAppleSignedIn(std::string identityToken) {
    Log::Message("Success login Apple");
    LogInWith(LoginProvider::Apple, std::move(identityToken));
}

void Settings::OnAppleSignInFailed(int errorCode) {
    Log::Error("auth apple error: {}", errorCode);
    FailToLogin();
}

// The buttons stay live while the social network initialises, and a second login would never be answered.
bool Settings::CanStartLogin() const {
    return !_backBlock->IsActiveSelf() && !DataBaseProxy::Instance().IsLogin();
}

void Settings::StartLogin() {
    _startLoginData = _dataHandler->Save();
    _startLoginLook = _dataHandler->Preferences();
    _backBlock->SetActive(true);
}

void Settings::LogInWith(LoginProvider provider, std::string token) {
    const auto confirm = [](const auto& answer) { answer(true); };
    const auto renewToken = [](TokenAnswer answer) { CanvasUpdateToken::Instance->ShowLoginAgain(std::move(answer)); };
    DataBaseProxy::Instance().Login({.LoginType = provider, .Token = std::move(token)}, confirm, renewToken,
                                    /*itWasDeleted=*/nullptr,
                                    Weak(this, [this](bool isSuccess) { SuccessLogin(isSuccess); }));
}

void Settings::SuccessLogin(bool isSuccess) {
    UpdateViewForLogin();
    for (MenuStoryView* card : Scenes().FindAll<MenuStoryView>()) {
        card->ResetView();
    }
    _backBlock->SetActive(false);
    if (!isSuccess) {
        FailToLogin();
        return;
    }

    Log::Message("Success Login!");
    if (Scenes().Active().Index >= SceneIndex::FirstStory && HasLoginMovedThePlayer()) {
        SceneTransition::OpenMainMenu();
    }
}

bool Settings::HasLoginMovedThePlayer() const {
    return _dataHandler->Save() != _startLoginData || _dataHandler->Preferences() != _startLoginLook;
}

void Settings::FailToLogin() {
    UpdateViewForLogin();
    _backBlock->SetActive(false);
    // What a logged-in player wrote to the local backend would be gone at the next start. A player who plays on from
    // their copy on the device keeps it, as the next login weighs it.
    if (DataBaseProxy& saves = DataBaseProxy::Instance(); !saves.IsLogin() && saves.DeviceCopyOwner().empty()) {
        saves.SetPrefsSave();
    }
    ShowBriefly(_messageError, _errorTimer);
    Log::Message("Fail to login!");
}

} // namespace dusk
