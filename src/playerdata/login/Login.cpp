// The storage front's side of logging in: the saved login, and which backend is active afterwards.

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/StoredRecord.h"
#include "playerdata/backends/PlayerPrefsDataBase.h"
#include "services/SecureStorage.h"

#include <stdexcept>

namespace dusk {

using LoginProvider = UserData::LoginProvider;

/// One attempt. It holds its own record, as the front may drop or replace the held one before the attempt ends.
struct DataBaseProxy::CloudLogin {
    std::shared_ptr<ICloudBackend> Backend;
    std::shared_ptr<UserData> User;
    /// The account of a signed-in player who logs in again, or who plays on from their copy on the device and signs
    /// in; empty otherwise.
    std::string SignedInAs;
    Action ItWasDeleted;
    LoginCallback CallBack;
};

UserData DataBaseProxy::SavedUser() {
    auto user = ReadStoredRecord<UserData>(SaveKeys::SavedLogin, Prefs().GetString(SaveKeys::SavedLogin, ""));
    // `Login` throws for such a kind, which would keep the game on its start-up screen at every launch.
    if (user.LoginType < LoginProvider::None || user.LoginType > LoginProvider::Google) {
        ReportUnreadableRecord(SaveKeys::SavedLogin, DataError("there is no such login kind"));
        return {};
    }
    if (!user.Token.empty()) {
        const std::optional<std::string> token = SecureStorage().Reveal(user.Token);
        if (!token) {
            Log::Warning("The token of the saved login cannot be read on this installation");
        }
        user.Token = token.value_or("");
    }
    return user;
}

void DataBaseProxy::SetSavedUser(UserData user) {
    // A token that cannot be protected is left out: the player signs in again, but keeps the account.
    if (const std::string token = std::exchange(user.Token, {}); !token.empty()) {
        Guarded([&] { user.Token = SecureStorage().Protect(token); });
    }
    Prefs().SetString(SaveKeys::SavedLogin, ToJsonText(user));
    Prefs().Flush();
}

void DataBaseProxy::Login(UserData data, ConfirmLogin confirm, RenewToken updateToken, Action itWasDeleted,
                          LoginCallback callBack) {
    if (_data) {
        UpdateProxy(std::move(data), std::move(confirm), std::move(updateToken), std::move(itWasDeleted),
                    std::move(callBack));
        return;
    }
    _data = std::make_shared<UserData>(std::move(data));
    switch (_data->LoginType) {
    case LoginProvider::None:
        // A signed-in player whose sign-in could not be renewed plays on from their own copy.
        if (_data->UserId.empty()) {
            SetPrefsSave();
        } else {
            PlayOnDevice(_data->UserId);
        }
        CallIfSet(callBack, true);
        return;
    case LoginProvider::Facebook:
    case LoginProvider::Apple:
    case LoginProvider::Google:
        LoginToCloud(std::move(confirm), std::move(updateToken), std::move(itWasDeleted), std::move(callBack));
        return;
    }
    throw std::out_of_range("Unsupported login kind");
}

void DataBaseProxy::UpdateProxy(UserData newLogin, ConfirmLogin confirm, RenewToken updateToken, Action itWasDeleted,
                                LoginCallback callBack) {
    if (newLogin.LoginType == LoginProvider::None || IsLogin()) {
        Log::Error("It's already login, need to logout first and then login. After logout Player should lose all "
                   "progress and login will be as new 'clean user");
        return;
    }
    _data = std::make_shared<UserData>(std::move(newLogin));
    LoginToCloud(std::move(confirm), std::move(updateToken), std::move(itWasDeleted), std::move(callBack));
}

void DataBaseProxy::LoginToCloud(ConfirmLogin confirm, RenewToken updateToken, Action itWasDeleted,
                                 LoginCallback callBack) {
    // The login weighs the mirror of a player who plays on from it, so it must hold their latest play.
    if (_saveInstance) {
        _saveInstance->SaveLocal();
    }
    const CloudLogin login{Service<ICloudSaves>().CreateBackend(), _data,
                           _data->UserId.empty() ? DeviceCopyOwner() : _data->UserId, std::move(itWasDeleted),
                           std::move(callBack)};
    _loggingIn = login.Backend;
    login.Backend->Login(login.User, std::move(confirm), std::move(updateToken),
                         [this, login](const CallbackLoginData& report) {
                             // An abandoned login reports nothing.
                             if (_loggingIn.lock() != login.Backend) {
                                 return;
                             }
                             _loggingIn.reset();
                             if (report.UserWasDeleted) {
                                 OnAccountDeleted(login);
                             } else if (report.Success) {
                                 OnLoggedIn(login, report.IsNewUser);
                             } else {
                                 OnLoginFailed(login);
                             }
                         });
}

void DataBaseProxy::AbandonLogin() {
    _data.reset();
    const std::shared_ptr<ICloudBackend> backend = std::exchange(_loggingIn, {}).lock();
    if (!backend || backend == _saveInstance) {
        return;
    }
    backend->Abandon();
    // The copy played on meanwhile is older than what the login put in the mirror, and would overwrite it.
    if (backend->HasWrittenMirror()) {
        OpenDeviceCopy(backend->GetUserId());
    }
}

void DataBaseProxy::OnLoggedIn(const CloudLogin& login, bool isNewUser) {
    if (isNewUser) {
        if (!_saveInstance) {
            SetPrefsSave();
        }
        const std::shared_ptr<IDataBaseSavable> previous = _saveInstance;
        MigrateDataFromGraphToNewSavable(*previous, login.Backend);
    }
    _saveInstance = login.Backend;
    SetSavedUser(*login.User);
    CallIfSet(login.CallBack, true);
}

void DataBaseProxy::OnAccountDeleted(const CloudLogin& login) {
    if (login.Backend->HasSave()) {
        MigrateDataFromGraphToNewSavable(*login.Backend, std::make_shared<PlayerPrefsDataBase>());
    } else {
        SetPrefsSave();
    }
    *login.User = {};
    SetSavedUser(*login.User);
    CallIfSet(login.ItWasDeleted);
}

// The local store holds what the player had before signing in, and the next login would put the account's copy over
// whatever was done there. So a signed-in player goes on from their own copy instead: from what the login put in the
// mirror, which is newer than what was played during the login, and otherwise from their latest play.
void DataBaseProxy::OnLoginFailed(const CloudLogin& login) {
    login.User->LoginType = LoginProvider::None;
    if (login.SignedInAs.empty()) {
        SetPrefsSave();
    } else if (login.Backend->HasWrittenMirror()) {
        OpenDeviceCopy(login.SignedInAs);
    } else {
        PlayOnDevice(login.SignedInAs);
    }
    CallIfSet(login.CallBack, false);
}

} // namespace dusk
