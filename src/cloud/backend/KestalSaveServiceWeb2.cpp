#include "cloud/backend/KestalSaveServiceWeb2.h"

#include "cloud/backend/CloudLogin.h"
#include "cloud/client/Awaited.h"
#include "cloud/client/KestalWebServiceRequest.h"
#include "cloud/client/ServiceCall.h"
#include "engine/core/DateTimeText.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/host/Device.h"
#include "engine/io/Preferences.h"
#include "panels/errors/CanvasErrorServer.h"
#include "playerdata/Saturating.h"
#include "playerdata/SaveKeys.h"
#include "playerdata/StoredRecord.h"

namespace dusk {
namespace {

DateTime ReadStamp(const char* key) {
    return ParseDateTime(Prefs().GetString(key)).value_or(MinDateTime);
}

/// Flushed at once: with the mirror on disk and its stamp not, the next login would prefer an older server copy.
void WriteStamp(const char* key, DateTime moment) {
    Prefs().SetString(key, ToGeneralText(moment));
    Prefs().Flush();
}

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& id, const T& defaultValue) {
    const auto found = values.find(id);
    return found == values.end() ? defaultValue : found->second;
}

/// A bonus announces itself; any other change needs the developer-update notice.
bool ChangesMoreThanBonuses(const UserDataInfoWeb& update) {
    const auto isBonus = [](const auto& entry) {
        return entry.first == SaveKeys::BonusHardCurrency || entry.first == SaveKeys::BonusSecondCurrency;
    };
    return !update.BoolData.empty() || !update.StringData.empty() || !std::ranges::all_of(update.IntData, isBonus);
}

std::string DescribeUnusableTime(const std::string& answer) {
    return answer.empty() ? "is empty" : fmt::format("is no date and time: {}", PeerText(answer));
}

} // namespace

std::string KestalSaveServiceWeb2::GetUserId() const {
    return _webData ? _webData->_id.value_or("") : "";
}

int KestalSaveServiceWeb2::GetInt(const std::string& id, int defaultValue) const {
    return _webData ? ValueOr(_webData->IntData, id, defaultValue) : defaultValue;
}

std::string KestalSaveServiceWeb2::GetString(const std::string& id, const std::string& defaultValue) const {
    return _webData ? ValueOr(_webData->StringData, id, defaultValue) : defaultValue;
}

bool KestalSaveServiceWeb2::GetBool(const std::string& id, bool defaultValue) const {
    return _webData ? ValueOr(_webData->BoolData, id, defaultValue) : defaultValue;
}

std::shared_ptr<KestalSaveServiceWeb2> KestalSaveServiceWeb2::KeptOnDevice(const std::string& userId) {
    auto backend = std::make_shared<KestalSaveServiceWeb2>();
    backend->_user->UserId = userId;
    backend->_isKeptOnDevice = true;
    backend->LoadPrefs();
    // Anything less than a whole save would win over the account's copy at the next login.
    const bool isWhole = backend->GetUserId() == userId && !backend->_webData->IsEmpty();
    return isWhole ? backend : nullptr;
}

void KestalSaveServiceWeb2::Save(SaveCallback callBack) {
    if (_isKeptOnDevice) {
        SaveToPrefs();
        CallIfSet(callBack, ISaveResult{.IsKeptOnDevice = true});
        return;
    }
    Guarded([&] {
        if (_isSaving || !_webData) {
            SaveToPrefs();
            return;
        }
        // The upload writes the mirror with its number.
        SendUpdate(true, [self = shared_from_this(), callBack = std::move(callBack)](const ISaveResult& result) {
            self->_isSaving = false;
            CallIfSet(callBack, result);
        });
        _isSaving = true;
    });
}

void KestalSaveServiceWeb2::CheckIfUserExists(const std::string& id, std::function<void(bool)> callBack) {
    CheckIfUserExists(UserData{.UserId = id}, std::move(callBack));
}

void KestalSaveServiceWeb2::CheckIfUserExists(const UserData& data, std::function<void(bool)> callBack) {
    KestalWebServiceRequest::GetById(data, [callBack = std::move(callBack)](const IResultByGetById& found) {
        CallIfSet(callBack, !found.IsMissingUser);
    });
}

void KestalSaveServiceWeb2::Login(std::shared_ptr<UserData> userMetaData, ConfirmLogin confirm,
                                  RenewToken needUpdateToken, std::function<void(const CallbackLoginData&)> onFinish) {
    _user = std::move(userMetaData);
    _login = StartDetached(
        CloudLogin::Run({shared_from_this(), std::move(confirm), std::move(needUpdateToken)}, std::move(onFinish)));
}

// Stopped, the login never resumes past the wait it is in, whichever that is: it sends and stores nothing more, and
// reports nothing. Answers to what it sent before land in a wait that is gone, and an upload's is dropped on arrival.
void KestalSaveServiceWeb2::Abandon() {
    _isAbandoned = true;
    _login.Stop();
    ReleaseMirror();
}

void KestalSaveServiceWeb2::SendUpdate(bool checkSession, SaveCallback callBack) {
    NumberUpload();
    KestalWebServiceRequest::UpdateUser(*_user, _webData, Device().UniqueId(), checkSession && !_isLogging,
                                        [self = shared_from_this(), callBack = std::move(callBack)](
                                            const IResultByGetById& answer) { self->OnUploaded(answer, callBack); });
}

Task<ISaveResult> KestalSaveServiceWeb2::SendUpdateAsync(bool checkSession) {
    return Awaited<ISaveResult>(std::bind_front(&KestalSaveServiceWeb2::SendUpdate, shared_from_this(), checkSession));
}

void KestalSaveServiceWeb2::OnUploaded(const IResultByGetById& answer, const SaveCallback& callBack) {
    // Its answer would stamp, or take an update into, a mirror that the player has played on since.
    if (_isAbandoned) {
        CallIfSet(callBack, ISaveResult());
        return;
    }
    if (!answer.IsSuccess) {
        CanvasErrorServer::ShowError([callBack] { CallIfSet(callBack, ISaveResult()); });
        return;
    }
    if (!answer.IsCorrectSession) {
        CallIfSet(callBack, ISaveResult{.IsWrongDevice = true});
        return;
    }
    _user->LastUpdate = answer.LastUpdate;
    Prefs().SetInt(SaveKeys::IsUploadUnconfirmed, 0);
    SetLastUpdate(answer.LastUpdate);

    if (!answer.DeveloperUpdate) {
        ForgetUnclearedUpdate();
        CallIfSet(callBack, ISaveResult{.ID = answer.ID, .IsSuccess = true});
    } else if (answer.DeveloperUpdate->IsEmpty()) {
        CallIfSet(callBack, ISaveResult{.IsSuccess = true});
    } else {
        TakeIn(*answer.DeveloperUpdate);
        ClearDeveloperUpdate(ChangesMoreThanBonuses(*answer.DeveloperUpdate), callBack);
    }
}

// Until the service has cleared an update, every answer repeats it. It is taken in only once, and the mirror and the
// mark are flushed together, so a kill in between cannot take it in twice either.
void KestalSaveServiceWeb2::TakeIn(const UserDataInfoWeb& developerUpdate) {
    UserDataInfoWeb marked = developerUpdate;
    marked._id = _user->UserId;
    const std::string mark = ToJsonText(marked);
    if (Prefs().GetString(SaveKeys::UnclearedDeveloperUpdate) == mark) {
        return;
    }
    Apply(developerUpdate);
    Prefs().SetString(SaveKeys::UnclearedDeveloperUpdate, mark);
    SaveToPrefs();
}

void KestalSaveServiceWeb2::CheckForBonus(SaveCallback callBack) {
    KestalWebServiceRequest::GetById(
        *_user, [self = shared_from_this(), callBack = std::move(callBack)](const IResultByGetById& found) {
            if (!found.DeveloperUpdate) {
                CallIfSet(callBack, ISaveResult{.IsSuccess = found.IsSuccess});
                return;
            }
            self->Apply(*found.DeveloperUpdate);
            self->ClearDeveloperUpdate(/*needsNotice=*/true, [callBack](const ISaveResult& cleared) {
                CallIfSet(callBack, ISaveResult{.IsSuccess = cleared.IsSuccess, .IsUpdatedFromDev = cleared.IsSuccess});
            });
        });
}

void KestalSaveServiceWeb2::Apply(const UserDataInfoWeb& developerUpdate) {
    for (const auto& [id, value] : developerUpdate.IntData) {
        SetInt(id, value);
    }
    for (const auto& [id, value] : developerUpdate.BoolData) {
        SetBool(id, value);
    }
    for (const auto& [id, value] : developerUpdate.StringData) {
        SetString(id, value);
    }
}

void KestalSaveServiceWeb2::ClearDeveloperUpdate(bool needsNotice, SaveCallback callBack) {
    KestalWebServiceRequest::ClearDevUpdate(
        *_user, Device().UniqueId(), [needsNotice, callBack = std::move(callBack)](const ISuccess& cleared) {
            if (cleared.IsSuccess) {
                ForgetUnclearedUpdate();
            }
            CallIfSet(callBack, ISaveResult{.ID = cleared.ID,
                                            .IsSuccess = cleared.IsSuccess,
                                            .IsUpdatedFromDev = cleared.IsSuccess && needsNotice});
        });
}

void KestalSaveServiceWeb2::ForgetUnclearedUpdate() {
    if (Prefs().HasKey(SaveKeys::UnclearedDeveloperUpdate) &&
        !Prefs().GetString(SaveKeys::UnclearedDeveloperUpdate).empty()) {
        Prefs().SetString(SaveKeys::UnclearedDeveloperUpdate, "");
        Prefs().Flush();
    }
}

// A device copy holds what the player had before the login began, which must not overwrite what the login puts in
// the mirror, nor take that copy's stamp.
void KestalSaveServiceWeb2::SaveToPrefs() {
    if (_webData && !(_isKeptOnDevice && IsMirrorOwnedElsewhere())) {
        Prefs().SetString(SaveId, ToJsonText(*_webData));
        _hasWrittenMirror = true;
    }
    Prefs().Flush();
}

// An abandoned login that ends late must not end the ownership of the one that followed it.
void KestalSaveServiceWeb2::ReleaseMirror() {
    if (_mirrorOwner->lock().get() == this) {
        _mirrorOwner->reset();
    }
}

bool KestalSaveServiceWeb2::IsMirrorOwnedElsewhere() const {
    const std::shared_ptr<const KestalSaveServiceWeb2> owner = _mirrorOwner->lock();
    return owner && owner.get() != this && !owner->_isAbandoned;
}

void KestalSaveServiceWeb2::SaveToPrefs(DateTime asNewAs) {
    Prefs().SetString(SaveKeys::CloudStamp, ToGeneralText(asNewAs));
    SaveToPrefs();
}

void KestalSaveServiceWeb2::LoadPrefs() {
    _webData = GetPrefsSaves();
    // A login to another account that failed at its last step leaves that account's mirror behind.
    if (const std::string owner = GetUserId(); !owner.empty() && owner != _user->UserId) {
        _webData.reset();
    }
}

std::optional<UserDataInfoWeb> KestalSaveServiceWeb2::GetPrefsSaves() {
    return ReadStoredRecord<std::optional<UserDataInfoWeb>>(SaveId, Prefs().GetString(SaveId));
}

// A failed request is logged by the client.
void KestalSaveServiceWeb2::GetTime(std::function<void(const TimeResult&)> callBack) {
    KestalWebServiceRequest::GetTime([callBack = std::move(callBack)](bool isSuccess, const std::string& text) {
        const std::optional<DateTime> time = isSuccess ? ParseDateTime(Unquoted(text)) : std::nullopt;
        if (isSuccess && !time) {
            Log::Warning("The service's time cannot be used, as its answer {}", DescribeUnusableTime(text));
        }
        CallIfSet(callBack, time ? TimeResult{true, *time} : TimeResult());
    });
}

DateTime KestalSaveServiceWeb2::LastUpdate() {
    return ReadStamp(SaveKeys::CloudStamp);
}

void KestalSaveServiceWeb2::SetLastUpdate(DateTime moment) {
    WriteStamp(SaveKeys::CloudStamp, moment);
}

bool KestalSaveServiceWeb2::IsUploadUnconfirmed() {
    return Prefs().GetInt(SaveKeys::IsUploadUnconfirmed) == 1;
}

// The mirror is always at least as new as any upload with its number or a lower one, so the newer-copy rule can tell
// an old upload that the service stored late from the mirror's own.
void KestalSaveServiceWeb2::NumberUpload() {
    UserDataInfoWeb& save = Data();
    // At the top of the range the numbers stay equal, and an equal number never wins over the mirror.
    save.IntData[SaveKeys::UploadNumber] = SaturatingAdd(save.UploadNumber().value_or(0), 1);
    Prefs().SetInt(SaveKeys::IsUploadUnconfirmed, 1);
    const bool isFirstUpload = GetUserId().empty() || save.IsEmpty();
    if (!(_isLogging && isFirstUpload)) {
        SaveToPrefs();
    } else {
        Prefs().Flush();
    }
}

DateTime KestalSaveServiceWeb2::LastTimeAskToRelink() {
    return ReadStamp(SaveKeys::LastRelinkAsk);
}

void KestalSaveServiceWeb2::SetLastTimeAskToRelink(DateTime moment) {
    WriteStamp(SaveKeys::LastRelinkAsk, moment);
}

std::map<std::string, std::string> KestalCloudSaves::MirroredStrings() const {
    return KestalSaveServiceWeb2::GetPrefsSaves().value_or(UserDataInfoWeb()).StringData;
}

} // namespace dusk
