#pragma once

#include "cloud/signin/SettingsScreen.h"
#include "cloud/signin/SocialLogins.h"
#include "content/cast/StoryPreferences.h"
#include "content/model/ProgressData.h"
#include "engine/scene/Component.h"
#include "framework/injection/Inject.h"
#include "playerdata/login/UserData.h"

#include <string>

namespace dusk {

class DataHandler;
class Label;
class SignalBus;

/// The settings screen of the menu and of the stories: switches, language, account and cache repair.
/// It sits on an object that stays active while `View` comes and goes.
class Settings final : public Component, public IInject, public ISettingsScreen {
public:
    Ref<GameObject> View;
    /// These are named after what pressing them does: `SoundOn` is shown while the sound is off.
    Ref<GameObject> NotificationOn;
    Ref<GameObject> NotificationOff;
    Ref<GameObject> SoundOn;
    Ref<GameObject> SoundOff;
    /// The notice that follows a cache repair.
    Ref<GameObject> Popup;

    bool IsOpen() const;
    void OnStart() override;
    void OnOpen() override;
    void OnClose();

    void OnPressSound() { ReverseSound(); }
    void OnPressNotification() { ReverseNotification(); }
    void ReverseSound();
    void ReverseNotification();
    /// Moves on to the next language.
    void OnPressLanguage();
    void UpdateLanguage();

    void OnPressPrivacy();
    /// Deletes the downloaded content, so that it is fetched afresh.
    void OnPressError();
    void OnPressRating() {}
    static void DeleteDirectory(const std::string& path);

    // The account.
    void UpdateViewForLogin();
    void CopyDeviceId();
    void ShowCopyText();

    void OnPressFacebook();
    void LoginFacebook();
    void LoginGPlay();
    /// Throws: this platform has no Apple sign-in.
    void LoginApple();
    void OnAppleSignedIn(std::string identityToken);
    void OnAppleSignInFailed(int errorCode);
    static void LoginWithGMail(bool silent, TokenAnswer callBack) { dusk::LoginWithGMail(silent, std::move(callBack)); }
    static Task<SignInResult> GetSignGoogleSignIn(bool silent) { return dusk::GetSignGoogleSignIn(silent); }

    /// Notes where the player is, and blocks the screen until one of the next two ends the login.
    void StartLogin();
    void SuccessLogin(bool isSuccess);
    /// Play goes on with the save that it had.
    void FailToLogin();

private:
    void UpdateSwitches();
    void Announce(bool isOpen) const;
    void ShowBriefly(const Ref<GameObject>& notice, RoutineHandle& timer);
    bool CanStartLogin() const;
    void LogInWith(UserData::LoginProvider provider, std::string token);
    bool HasLoginMovedThePlayer() const;

    Ref<GameObject> _loginRoot;
    Ref<GameObject> _areadyLoginRoot;
    /// What a sign-in does: for a signed-out player, and for a signed-in one who plays on their own copy.
    Ref<GameObject> _signInText;
    Ref<GameObject> _signInAgainText;
    Ref<GameObject> _gmailView;
    Ref<GameObject> _appleView;
    Ref<GameObject> _backBlock;
    Ref<Label> _idTextDebug;
    Ref<Label> _versionTextDebug;
    Ref<Label> _languageText;
    In<DataHandler> _dataHandler;
    In<SignalBus> _signal;
    Ref<GameObject> _copyMessage;
    Ref<GameObject> _messageError;
    ProgressData _startLoginData;
    StoryPreferences _startLoginLook;
    RoutineHandle _copyTimer;
    RoutineHandle _errorTimer;

    BOOST_DESCRIBE_CLASS(Settings, (),
                         (View, NotificationOn, NotificationOff, SoundOn, SoundOff, Popup, OnOpen, OnClose,
                          OnPressSound, OnPressNotification, OnPressLanguage, OnPressPrivacy, OnPressError,
                          OnPressRating, CopyDeviceId, OnPressFacebook, LoginGPlay, LoginApple),
                         (),
                         (_loginRoot, _areadyLoginRoot, _signInText, _signInAgainText, _gmailView, _appleView,
                          _backBlock, _idTextDebug, _versionTextDebug, _languageText, _dataHandler, _signal,
                          _copyMessage, _messageError))
};

} // namespace dusk
