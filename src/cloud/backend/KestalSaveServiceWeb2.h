#pragma once

#include "cloud/client/RequestResult.h"
#include "engine/core/RunContext.h"
#include "engine/routines/Routine.h"
#include "playerdata/SaveKeys.h"
#include "playerdata/login/CloudSaves.h"

#include <memory>
#include <optional>
#include <string>

namespace dusk {

struct TimeResult {
    bool IsSuccess = false;
    DateTime Time = MinDateTime;
};

/// The backend of a player who is logged in. It keeps the save in memory, mirrors it into the preferences store and
/// uploads it. It must be held by a `shared_ptr`, as its requests keep it alive, and be logged in before it uploads.
class KestalSaveServiceWeb2 final : public ICloudBackend, public std::enable_shared_from_this<KestalSaveServiceWeb2> {
public:
    /// The preferences key of the mirror.
    static constexpr const char* SaveId = SaveKeys::CloudMirror;

    std::string GetUserId() const override;
    void SetInt(const std::string& id, int value) override { Data().IntData[id] = value; }
    int GetInt(const std::string& id, int defaultValue) const override;
    void SetString(const std::string& id, const std::string& value) override { Data().StringData[id] = value; }
    std::string GetString(const std::string& id, const std::string& defaultValue) const override;
    void SetBool(const std::string& id, bool value) override { Data().BoolData[id] = value; }
    bool GetBool(const std::string& id, bool defaultValue) const override;

    /// The mirror of that account as a backend that is kept on this device; null without a readable one. While a
    /// login runs, the mirror is that login's, and such a backend leaves it as it is.
    static std::shared_ptr<KestalSaveServiceWeb2> KeptOnDevice(const std::string& userId);

    /// During an upload this only writes the mirror, and `callBack` is never called. A backend that is kept on the
    /// device only writes the mirror, and reports that the save did not reach the account.
    void Save(SaveCallback callBack) override;
    void SaveLocal() override { SaveToPrefs(); }
    /// A lookup that fails answers true.
    void CheckIfUserExists(const std::string& id, std::function<void(bool)> callBack) override;
    static void CheckIfUserExists(const UserData& data, std::function<void(bool)> callBack);
    void Close() override { Save(nullptr); }

    void Login(std::shared_ptr<UserData> userMetaData, ConfirmLogin confirm, RenewToken needUpdateToken,
               std::function<void(const CallbackLoginData&)> onFinish) override;
    bool HasSave() const override { return _webData.has_value(); }
    void Abandon() override;
    bool HasWrittenMirror() const override { return _hasWrittenMirror; }

    /// Uploads, and takes in the developer update that the answer may carry. Without `checkSession` this device takes
    /// the session. A failure is reported once the player has closed the server-error panel.
    void SendUpdate(bool checkSession, SaveCallback callBack);
    Task<ISaveResult> SendUpdateAsync(bool checkSession);
    /// Takes in a developer update without uploading.
    void CheckForBonus(SaveCallback callBack);

    /// Puts the mirror on disk.
    void SaveToPrefs();
    /// Puts the mirror on disk together with the stamp of the service's copy that it now holds, so that the mirror
    /// never looks older than what it holds, whatever comes of the uploads that follow.
    void SaveToPrefs(DateTime asNewAs);
    /// Takes the mirror as the save. There is no save afterwards unless the mirror is readable and this account's.
    void LoadPrefs();
    /// The mirror; empty when there is no readable one.
    static std::optional<UserDataInfoWeb> GetPrefsSaves();

    /// An answer that is no date and time is a failure.
    static void GetTime(std::function<void(const TimeResult&)> callBack);

    /// The service's time of the last upload that it accepted from this device, in whole seconds.
    static DateTime LastUpdate();
    static void SetLastUpdate(DateTime moment);
    /// An upload has gone out since then, which the service may have stored without its answer ever arriving.
    static bool IsUploadUnconfirmed();
    /// Raises the number of the save's uploads, and notes that the upload's answer may never arrive, both on disk
    /// before it goes out. The mirror takes the number, unless a login is about to make a first upload to an account
    /// and the mirror may still hold another account's save, which the player goes back to if that login fails.
    void NumberUpload();
    /// When the player was last asked to renew the Facebook token.
    static DateTime LastTimeAskToRelink();
    static void SetLastTimeAskToRelink(DateTime moment);

private:
    friend class CloudLogin;

    /// Makes the mirror this login's until it ends or is abandoned.
    void OwnMirror() { *_mirrorOwner = weak_from_this(); }
    void ReleaseMirror();
    /// Another backend's login, which is still going on, owns the mirror.
    bool IsMirrorOwnedElsewhere() const;

    UserDataInfoWeb& Data() { return _webData ? *_webData : _webData.emplace(); }
    void OnUploaded(const IResultByGetById& answer, const SaveCallback& callBack);
    void Apply(const UserDataInfoWeb& developerUpdate);
    /// Applies an update that is not yet in the save, and keeps it on disk together with the mark that it is.
    void TakeIn(const UserDataInfoWeb& developerUpdate);
    /// Lets the next update that comes be taken in, even one the same as the last.
    static void ForgetUnclearedUpdate();
    /// Tells the service that the update has been taken in.
    void ClearDeveloperUpdate(bool needsNotice, SaveCallback callBack);

    std::optional<UserDataInfoWeb> _webData;
    /// The storage front's own record, so that it sees the id and the token that the login arrives at.
    std::shared_ptr<UserData> _user = std::make_shared<UserData>();
    bool _isLogging = false;
    bool _isSaving = false;
    bool _isKeptOnDevice = false;
    bool _isAbandoned = false;
    bool _hasWrittenMirror = false;
    RoutineHandle _login;
    static inline RunWide<std::weak_ptr<const KestalSaveServiceWeb2>> _mirrorOwner;
};

/// The storage front's way to this backend.
class KestalCloudSaves final : public ICloudSaves {
public:
    std::shared_ptr<ICloudBackend> CreateBackend() override { return std::make_shared<KestalSaveServiceWeb2>(); }
    std::map<std::string, std::string> MirroredStrings() const override;
    std::shared_ptr<IDataBaseSavable> KeptOnDevice(const std::string& userId) override {
        return KestalSaveServiceWeb2::KeptOnDevice(userId);
    }
};

} // namespace dusk
