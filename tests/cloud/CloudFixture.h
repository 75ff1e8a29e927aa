#pragma once

#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "engine/data/RecordJson.h"
#include "sandbox/servers/LocalSaveService.h"
#include "support/EngineFixture.h"
#include "support/TestServer.h"

#include <atomic>

namespace dusk {

/// The save service's clock: the device's, and as far ahead of it as a test sets.
class ServiceClock final : public IWallClock {
public:
    explicit ServiceClock(const IWallClock& device) : _device(device) {}

    DateTime Now() const override { return _device.Now() + Ahead.load(); }

    std::atomic<TimeSpan> Ahead{};

private:
    const IWallClock& _device;
};

/// Games with the cloud backend and the stand-ins, against the real local save service. The service stands behind a
/// `TestServer`, so a test sees every request and can make any path misbehave.
class CloudFixture : public EngineFixture {
protected:
    static constexpr const char* UploadPath = "update-or-create-user/";
    static constexpr const char* LookupPath = "find-user/";
    static constexpr const char* ClearPath = "clear-user-developer-info/";
    static constexpr const char* SocialIdPath = "get-social-id/";
    static constexpr const char* TimePath = "get-server-time/";

    enum class LoginEnd { LoggedIn, Failed, Deleted };

    CloudFixture();

    /// Quits, and starts the game of that device, which has a data folder of its own. The first is "phone".
    void LaunchOn(const std::string& device);
    /// Lets the real service answer every path again.
    void Heal();
    ServerAnswer AskService(const ServerRequest& request);
    /// Runs until nothing is in flight.
    void Settle();

    /// Logs in through the storage front.
    LoginEnd LogIn(const UserData& user, RenewToken renew = nullptr);
    /// What a start does: launches and replays the saved login.
    LoginEnd Resume(const std::string& device, RenewToken renew = nullptr);
    /// Leaves Ada logged in on this device, with that many gems in the service's copy too.
    void SignInWithGems(int gems);

    static int Gems();
    static void SetGems(int gems);
    ISaveResult Upload();

    /// The developers' way into the service.
    Database Accounts();
    UserDataInfoWeb StoredSave();

    const UserData Ada;
    ServiceClock ServiceTime{*Clock};
    LocalSaveService Saves;
    TestServer Server;
};

} // namespace dusk
