#include "cloud/backend/CloudLogin.h"

#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "cloud/client/Awaited.h"
#include "cloud/client/KestalWebServiceRequest.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/host/Device.h"

namespace dusk {
namespace {

using Backend = KestalSaveServiceWeb2;
using Client = KestalWebServiceRequest;

/// By how much the service's copy must be newer than the stamp, which has lost its fraction of a second.
constexpr std::chrono::seconds NewerMargin(2);
constexpr std::chrono::days RelinkInterval(5);
constexpr float RelinkPollSeconds = 0.02f;

bool HasValues(const std::optional<UserDataInfoWeb>& save) {
    return save && !save->IsEmpty();
}

bool IsMirrorOf(const std::string& userId) {
    const std::optional<UserDataInfoWeb> mirror = Backend::GetPrefsSaves();
    return mirror && mirror->_id == userId;
}

bool IsThisDevicesUpload(const RequestResult& account) {
    return account.CurrentDeviceId == Device().UniqueId();
}

/// Between two copies that this device uploaded, the one with the higher number is the later, whenever the service
/// stored it. The mirror takes each number before its upload goes out, so it is as new as an upload of its own number.
/// None when either copy comes from before the numbers.
std::optional<bool> IsLaterUploadThan(const RequestResult& account, const UserDataInfoWeb& mirror) {
    const std::optional<int> uploaded = account.UserDataInfoWeb->UploadNumber();
    const std::optional<int> mirrored = mirror.UploadNumber();
    if (!IsThisDevicesUpload(account) || !uploaded || !mirrored) {
        return std::nullopt;
    }
    return *uploaded > *mirrored;
}

/// The stamp says that the mirror is not older than the account's copy. A stamp later than the service's present time
/// comes from a clock that has since gone back, and then tells only that the mirror holds the very copy that it
/// stamped. So does a stamp when that time cannot be had.
bool IsStampEvidence(DateTime stamp, const RequestResult& account, const TimeResult& present) {
    if (present.IsSuccess && stamp <= present.Time + NewerMargin) {
        return true;
    }
    const TimeSpan apart = stamp > account.LastUpdate ? stamp - account.LastUpdate : account.LastUpdate - stamp;
    return apart <= NewerMargin;
}

/// The newer-copy rule, for an account's copy and a mirror that both hold values. None when only the service's present
/// time can tell.
std::optional<bool> IsNewerThanMirror(const RequestResult& account, const UserDataInfoWeb& mirror,
                                      const std::optional<TimeResult>& present) {
    if (const std::optional<bool> isLater = IsLaterUploadThan(account, mirror)) {
        return *isLater;
    }
    // This device's own upload is past the stamp when its answer was lost, yet holds nothing that the mirror lacks.
    if (IsThisDevicesUpload(account) && Backend::IsUploadUnconfirmed()) {
        return false;
    }
    const DateTime stamp = Backend::LastUpdate();
    if (account.LastUpdate - NewerMargin > stamp) {
        return true;
    }
    if (!present) {
        return std::nullopt;
    }
    return !IsStampEvidence(stamp, account, *present);
}

Task<TimeResult> ServicesPresentTime() {
    return Awaited<TimeResult>(&Backend::GetTime);
}

} // namespace

CloudLogin::CloudLogin(std::shared_ptr<KestalSaveServiceWeb2> backend, ConfirmLogin confirm, RenewToken needUpdateToken)
    : _backend(std::move(backend)),
      _user(_backend->_user),
      _confirm(std::move(confirm)),
      _needUpdateToken(std::move(needUpdateToken)) {}

Routine CloudLogin::Run(CloudLogin login, std::function<void(const CallbackLoginData&)> onFinish) {
    login._backend->_isLogging = true;
    login._backend->OwnMirror();
    login._user->LastUpdate = Backend::LastUpdate();
    login.SetUserId(login._user->UserId);

    CallbackLoginData report;
    try {
        report = co_await (login._user->UserId.empty() ? login.FirstLogin() : login.LoginAgain());
    } catch (const std::exception& failure) {
        Log::Error("{}", Log::Describe(failure));
    }
    login._backend->_isLogging = false;
    login._backend->ReleaseMirror();
    CallIfSet(onFinish, report);
}

CloudLogin::Outcome CloudLogin::FirstLogin() {
    const AccessTokenResult identity = co_await Client::GetByAccessTokenAsync(*_user);
    if (!identity.IsSuccess) {
        co_return {};
    }
    _user->UserId = identity.SocialId;
    RequestResult account = co_await LookUp();
    // A player who signed in here before and plays on from the mirror signs in to the same account again.
    if (account.IsSuccess && !account.IsMissingUser && IsMirrorOf(_user->UserId)) {
        co_return co_await WeighMirrorAgainst(std::move(account));
    }
    co_return co_await Conclude(std::move(account));
}

CloudLogin::Outcome CloudLogin::LoginAgain() {
    RequestResult userReq = co_await LookUp();
    if (!userReq.IsSuccess) {
        co_return {};
    }
    if (userReq.IsMissingUser) {
        Backend::SetLastUpdate(MaxDateTime);
        _backend->LoadPrefs();
        co_return {.UserWasDeleted = true};
    }
    if (IsRelinkDue(userReq)) {
        co_await Relink();
    }
    co_return co_await WeighMirrorAgainst(std::move(userReq));
}

// What the login writes is decided on the account as it stands just before the write: after the confirmation, the
// renewal or the time request, the account is read again and weighed again, as another device may have written since.
CloudLogin::Outcome CloudLogin::WeighMirrorAgainst(RequestResult account) {
    if (!co_await IsConfirmed()) {
        co_return {};
    }
    std::optional<TimeResult> present;
    while (true) {
        std::optional<RequestResult> current = co_await Current(std::move(account));
        if (!current) {
            co_return {};
        }
        account = *current;
        if (const std::optional<bool> keepsMirror = KeepsMirror(account, present)) {
            co_return co_await (*keepsMirror ? UploadMirror() : EnterAccount(std::move(account)));
        }
        present = co_await ServicesPresentTime();
    }
}

bool CloudLogin::IsRelinkDue(const RequestResult& account) const {
    return _needUpdateToken && _user->LoginType == UserData::LoginProvider::Facebook && account.SocialID.empty() &&
           Now() - Backend::LastTimeAskToRelink() > RelinkInterval;
}

Routine CloudLogin::Relink() {
    using Token = std::optional<std::string>;
    const auto ask = [this](const std::function<void(const Token&)>& answer) {
        _needUpdateToken(
            [answer](bool isRenewed, const std::string& token) { answer(isRenewed ? Token(token) : Token()); });
    };

    Backend::SetLastTimeAskToRelink(Now());
    if (const Token renewed = co_await Awaited<Token>(ask, RelinkPollSeconds)) {
        _user->Token = *renewed;
        // The login goes on with the new token whether or not the service took it.
        co_await Client::UpdateFacebookSocialTokenRequestAsync(*_user);
    }
}

std::optional<bool> CloudLogin::KeepsMirror(const RequestResult& account, const std::optional<TimeResult>& present) {
    _backend->LoadPrefs();
    if (HasValues(account.UserDataInfoWeb) && HasValues(_backend->_webData)) {
        const std::optional<bool> isNewer = IsNewerThanMirror(account, *_backend->_webData, present);
        if (!isNewer) {
            return std::nullopt;
        }
        if (*isNewer) {
            _backend->_webData.reset();
        }
    }
    return HasValues(_backend->_webData);
}

// Its answer tells the account as this upload left it, which the login's last upload then writes again at once.
CloudLogin::Outcome CloudLogin::UploadMirror() {
    _backend->NumberUpload();
    RequestResult uploaded =
        co_await Client::UpdateUserAsync(*_user, _backend->_webData, Device().UniqueId(), /*checkSession=*/false);
    _accountReadInFrame = Time().Frame();
    co_return co_await Conclude(std::move(uploaded));
}

CloudLogin::Outcome CloudLogin::Conclude(RequestResult account) {
    if (!account.IsSuccess) {
        co_return {};
    }
    co_return co_await (account.IsMissingUser ? CreateAccount() : EnterAccount(std::move(account)));
}

// An answer that the account is missing carries no id, save or developer update. An update that is waiting for the
// new account comes with the answer to this upload.
CloudLogin::Outcome CloudLogin::CreateAccount() {
    SetUserId("");
    // An account that vanished in mid-login is made again from the mirror, which the older local progress must not
    // be moved over.
    const bool isNew = !HasValues(_backend->_webData);
    const ISaveResult created = co_await _backend->SendUpdateAsync(/*checkSession=*/false);
    if (!created.IsSuccess || created.ID.empty()) {
        co_return {};
    }
    SetUserId(created.ID);
    co_return {.ID = created.ID, .Success = true, .IsNewUser = isNew};
}

CloudLogin::Outcome CloudLogin::EnterAccount(RequestResult account) {
    if (!co_await IsConfirmed()) {
        co_return {};
    }
    std::optional<RequestResult> current = co_await Current(std::move(account));
    if (!current) {
        co_return {};
    }
    if (current->UserDataInfoWeb) {
        _backend->_webData = std::move(current->UserDataInfoWeb);
        _user->UserId = current->ID;
    }
    SetUserId(_user->UserId);

    // An interrupted first login leaves the account empty, and the local progress has yet to move into it.
    const bool isNew = !HasValues(_backend->_webData);
    if (!isNew) {
        _backend->SaveToPrefs(current->LastUpdate);
    }
    if (!(co_await _backend->SendUpdateAsync(/*checkSession=*/false)).IsSuccess) {
        co_return {};
    }
    co_return {.ID = isNew ? _user->UserId : "", .Success = true, .IsNewUser = isNew};
}

Task<bool> CloudLogin::IsConfirmed() {
    if (!_confirm) {
        co_return true;
    }
    if (!_isConfirmed) {
        _isConfirmed = co_await Awaited<bool>(_confirm);
    }
    co_return _isConfirmed;
}

Task<RequestResult> CloudLogin::LookUp() {
    RequestResult account = co_await Client::GetByIdAsync(*_user);
    _accountReadInFrame = Time().Frame();
    co_return account;
}

bool CloudLogin::HasWaitedSinceLookUp() const {
    return Time().Frame() != _accountReadInFrame;
}

Task<std::optional<RequestResult>> CloudLogin::Current(RequestResult account) {
    if (!HasWaitedSinceLookUp()) {
        co_return account;
    }
    RequestResult fresh = co_await LookUp();
    if (!fresh.IsSuccess || fresh.IsMissingUser) {
        co_return std::nullopt;
    }
    co_return fresh;
}

void CloudLogin::SetUserId(const std::string& id) {
    _user->UserId = id;
    _backend->Data()._id = id;
}

} // namespace dusk
