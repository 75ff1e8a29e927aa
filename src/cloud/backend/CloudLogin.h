#pragma once

#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "cloud/client/RequestResult.h"
#include "engine/routines/Routine.h"
#include "playerdata/login/CloudSaves.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace dusk {

/// One login of a fresh cloud backend: it finds or creates the account, decides between the service's copy of the save
/// and the mirror, and takes the session for this device by uploading the one it kept.
class CloudLogin {
public:
    /// `needUpdateToken` may be empty; so may `confirm`, which then counts as a yes.
    CloudLogin(std::shared_ptr<KestalSaveServiceWeb2> backend, ConfirmLogin confirm, RenewToken needUpdateToken);

    /// Calls `onFinish` exactly once, whatever goes wrong on the way, unless the login is abandoned: the routine is
    /// then stopped where it waits and never resumes, so nothing after any of its waits runs.
    static Routine Run(CloudLogin login, std::function<void(const CallbackLoginData&)> onFinish);

private:
    using Outcome = Task<CallbackLoginData>;

    Outcome FirstLogin();
    Outcome LoginAgain();
    bool IsRelinkDue(const RequestResult& account) const;
    Routine Relink();
    /// The newer-copy rule: the mirror, or else the account's copy.
    Outcome WeighMirrorAgainst(RequestResult account);
    /// Loads the mirror and tells whether it wins over the account's save; none when only the service's present time
    /// can tell. An empty copy never wins.
    std::optional<bool> KeepsMirror(const RequestResult& account, const std::optional<TimeResult>& present);
    Outcome UploadMirror();

    Outcome Conclude(RequestResult account);
    Outcome CreateAccount();
    Outcome EnterAccount(RequestResult account);
    void SetUserId(const std::string& id);

    /// Asks once, before anything is written to the account.
    Task<bool> IsConfirmed();
    /// Looks the account up, and notes when its answer came.
    Task<RequestResult> LookUp();
    /// Since the account was last read, the login has waited, and another device may have written meanwhile.
    bool HasWaitedSinceLookUp() const;
    /// The account as it stands: the one given unless the login has waited since it was read, else looked up anew.
    /// None when that lookup fails or finds no account.
    Task<std::optional<RequestResult>> Current(RequestResult account);

    std::shared_ptr<KestalSaveServiceWeb2> _backend;
    std::shared_ptr<UserData> _user;
    ConfirmLogin _confirm;
    RenewToken _needUpdateToken;
    bool _isConfirmed = false;
    /// The frame in which the latest answer about the account came. Every wait resumes in a later frame.
    std::uint64_t _accountReadInFrame = 0;
};

} // namespace dusk
