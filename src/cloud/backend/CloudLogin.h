#pragma once

#include "cloud/client/RequestResult.h"
#include "engine/routines/Routine.h"
#include "playerdata/login/CloudSaves.h"

#include <memory>

namespace dusk {

class KestalSaveServiceWeb2;

/// One login of a fresh cloud backend: it finds or creates the account, decides between the service's copy of the save
/// and the mirror, and takes the session for this device by uploading the one it kept.
class CloudLogin {
public:
    /// `needUpdateToken` may be empty; so may `confirm`, which then counts as a yes.
    CloudLogin(std::shared_ptr<KestalSaveServiceWeb2> backend, ConfirmLogin confirm, RenewToken needUpdateToken);

    /// Calls `onFinish` exactly once, whatever goes wrong on the way.
    static Routine Run(CloudLogin login, std::function<void(const CallbackLoginData&)> onFinish);

private:
    using Outcome = Task<CallbackLoginData>;

    Outcome FirstLogin();
    Outcome LoginAgain();
    bool IsRelinkDue(const RequestResult& account) const;
    Routine Relink();
    /// The newer-copy rule: the mirror, or else the account's copy, looked up again.
    Outcome WeighMirrorAgainst(RequestResult account);
    /// Loads the mirror and tells whether it wins over the account's save. An empty copy never wins.
    Task<bool> PreferMirrorTo(RequestResult account);
    /// The newer-copy rule, for an account's copy and a mirror that both hold values.
    static Task<bool> IsNewerThanMirror(RequestResult account, UserDataInfoWeb mirror);

    Outcome Conclude(RequestResult account);
    Outcome CreateAccount();
    Outcome EnterAccount(RequestResult account);
    void SetUserId(const std::string& id);

    std::shared_ptr<KestalSaveServiceWeb2> _backend;
    std::shared_ptr<UserData> _user;
    ConfirmLogin _confirm;
    RenewToken _needUpdateToken;
};

} // namespace dusk
