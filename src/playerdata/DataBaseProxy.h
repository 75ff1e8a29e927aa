#pragma once

#include "content/cast/CosmeticItem.h"
#include "engine/core/Action.h"
#include "engine/data/Asset.h"
#include "playerdata/SaveKeys.h"
#include "playerdata/login/CloudSaves.h"

#include <vector>

namespace dusk {

class ContentGraph;

/// The run's storage front: it holds the active backend and the login, and passes reads and writes on.
///
/// Until the first login there is no backend. Reads then give their default and writes are dropped, and outside the
/// start-up scene the server-error panel says so.
class DataBaseProxy {
public:
    static constexpr const char* IsAdminID = SaveKeys::IsAdmin;
    using LoginCallback = std::function<void(bool)>;

    /// Loaded on first use from the resource "Singletons/DataBaseProxy", unless the run was provided with one.
    static DataBaseProxy& Instance();

    DataBaseProxy() = default;
    explicit DataBaseProxy(std::vector<Asset<ContentGraph>> graphs) : _graphs(std::move(graphs)) {}

    /// Whether a backend is active; when none is, the player is told.
    bool CheckIsValidSavable() const;
    /// The active backend or null, without that test.
    const std::shared_ptr<IDataBaseSavable>& Backend() const { return _saveInstance; }
    void SetBackend(std::shared_ptr<IDataBaseSavable> backend) { _saveInstance = std::move(backend); }
    /// Makes the local backend active.
    void SetPrefsSave();
    /// For a signed-in player who cannot log in: their own latest copy of the account's save becomes the backend, and
    /// what they do is kept on the device until a login succeeds. Without a readable copy, the local backend.
    void PlayOnDevice(const std::string& userId);
    /// The account whose copy on the device the player plays on; empty when they play on no such copy.
    std::string DeviceCopyOwner() const;

    int GetInt(const std::string& id, int defaultValue) const;
    std::string GetString(const std::string& id, const std::string& defaultValue) const;
    bool GetBool(const std::string& id, bool defaultValue) const;
    void SetInt(const std::string& id, int value);
    void SetString(const std::string& id, const std::string& value);
    void SetBool(const std::string& id, bool value);

    /// Without a backend `callBack` is never called; `canBeInvalid` keeps that from the player.
    void Save(SaveCallback callBack, bool canBeInvalid = false);
    void SaveLocal();
    void Close();

    std::string GetUserID() const;
    bool IsAdmin() const;
    /// A social login is held, or is under way.
    bool IsLogin() const { return _data && _data->LoginType != UserData::LoginProvider::None; }
    /// Whether any story has a reading position on this device, locally or in the cloud save's mirror.
    bool HasProgress() const;

    /// The login to replay at start-up; of kind `None` when there is none. Its token is stored protected.
    static UserData SavedUser();
    static void SetSavedUser(UserData user);

    /// Chooses the backend: the local one at once for kind `None`, else the cloud one when its login succeeds.
    ///
    /// `callBack` gets the outcome, and after a failure play goes on locally. When the account turns out to have been
    /// deleted, its mirror moves to the local backend and `itWasDeleted` is called instead.
    void Login(UserData data, ConfirmLogin confirm, RenewToken updateToken, Action itWasDeleted,
               LoginCallback callBack);
    /// `Login` while a record is held. Only local play can turn into a social login; anything else is logged and
    /// nothing is called back.
    void UpdateProxy(UserData newLogin, ConfirmLogin confirm, RenewToken updateToken, Action itWasDeleted,
                     LoginCallback callBack);
    /// Whether `Login` would go ahead with a record of this kind, and so call back.
    bool AcceptsLogin(UserData::LoginProvider kind) const {
        return !_data || (kind != UserData::LoginProvider::None && !IsLogin());
    }
    /// Lets the next `Login` start afresh.
    void ClearLoginFroRetry() { _data.reset(); }
    /// The player goes on without the cloud login in flight, if there is one, and the next `Login` starts afresh.
    /// That login writes nothing more on the device, and what it reports changes nothing.
    void AbandonLogin();

    /// Copies currencies, positions, points, looks and unlocks, makes `newSave` active, and saves it once.
    void MigrateDataFromGraphToNewSavable(const IDataBaseSavable& oldSave, std::shared_ptr<IDataBaseSavable> newSave);

private:
    struct CloudLogin;

    void LoginToCloud(ConfirmLogin confirm, RenewToken updateToken, Action itWasDeleted, LoginCallback callBack);
    void OnLoggedIn(const CloudLogin& login, bool isNewUser);
    void OnAccountDeleted(const CloudLogin& login);
    void OnLoginFailed(const CloudLogin& login);
    /// Makes the mirror of that account, as it is on disk, the backend; the local one without a readable mirror.
    void OpenDeviceCopy(const std::string& userId);

    /// The stories whose progress a migration copies.
    std::vector<Asset<ContentGraph>> _graphs;
    std::shared_ptr<IDataBaseSavable> _saveInstance;
    std::shared_ptr<UserData> _data;
    /// The cloud login in flight. Only its report counts: one that is not, was abandoned or replaced.
    std::weak_ptr<ICloudBackend> _loggingIn;
    /// The latest copy of an account's save on the device that was made the backend.
    std::weak_ptr<IDataBaseSavable> _deviceCopy;

    BOOST_DESCRIBE_CLASS(DataBaseProxy, (), (), (), (_graphs))
};

/// Keeps the cosmetics' flags in the active backend.
class SavedCosmeticFlags final : public ICosmeticFlags {
public:
    bool IsSet(const std::string& key) const override { return DataBaseProxy::Instance().GetBool(key, false); }
    void Set(const std::string& key) override { DataBaseProxy::Instance().SetBool(key, true); }
};

} // namespace dusk
