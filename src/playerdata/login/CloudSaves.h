#pragma once

#include "playerdata/backends/IDataBaseSavable.h"
#include "playerdata/login/UserData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

/// What the storage front needs of cloud saves.
namespace dusk {

/// How a cloud login ended.
struct CallbackLoginData {
    /// Set only for an account that this login created.
    std::string ID;
    /// The backend holds the account's save and may become the active one.
    bool Success = false;
    bool IsNewUser = false;
    /// The save service no longer knows the account.
    bool UserWasDeleted = false;
};

/// Asks whether an existing account's save may be taken over; the login goes on with the answer.
using ConfirmLogin = std::function<void(std::function<void(bool)>)>;
/// Asks for a fresh social sign-in; the login goes on with whether there was one, and its token.
using RenewToken = std::function<void(std::function<void(bool, std::string)>)>;

class ICloudBackend : public IDataBaseSavable {
public:
    /// Fills in the record's `UserId` and may renew its `Token`. `onFinish` keeps the backend alive, so it is let go
    /// of once it has been called.
    virtual void Login(std::shared_ptr<UserData> user, ConfirmLogin confirm, RenewToken needUpdateToken,
                       std::function<void(const CallbackLoginData&)> onFinish) = 0;

    /// False after the login found the account deleted and no mirror of it on this device.
    virtual bool HasSave() const = 0;
    /// The player has gone on without this login: from now on it writes nothing on the device, sends nothing more and
    /// reports nothing.
    virtual void Abandon() = 0;
    /// This login has put a save in the mirror, which the player then goes on from if the login fails.
    virtual bool HasWrittenMirror() const = 0;
};

/// Provided for the run.
class ICloudSaves {
public:
    virtual ~ICloudSaves() = default;

    /// Each login gets a backend of its own.
    virtual std::shared_ptr<ICloudBackend> CreateBackend() = 0;
    /// The string values of this device's mirror of the cloud save; none when there is no readable mirror.
    virtual std::map<std::string, std::string> MirroredStrings() const = 0;
    /// A backend over this device's mirror of the account's save, which it keeps on the device and never uploads, so
    /// that the next login that succeeds weighs it against the account's copy. Null without a readable mirror of it.
    virtual std::shared_ptr<IDataBaseSavable> KeptOnDevice(const std::string& userId) = 0;
};

} // namespace dusk
