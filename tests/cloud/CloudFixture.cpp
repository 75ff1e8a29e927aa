/*
 * Runs the games of several devices against one local save service. A launch gives the game its
 * device's data folder and points it at the test server, which passes requests on to the service.
 * Login and upload helpers start a call, run the game until it has settled, and return what the
 * callbacks collected. Those callbacks hold references to locals, so they must not fire after the
 * helper returns.
 */
#include "CloudFixture.h"

#include "app/Servers.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/StandIns.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/servers/Addresses.h"

namespace dusk {

CloudFixture::CloudFixture()
    : Ada{.LoginType = UserData::LoginProvider::Facebook, .Token = IssueTestToken("facebook", "ada")},
      Saves(Data / "accounts.db", TestServer::ServiceSecret, ServiceTime) {
    Heal();
    LaunchOn("phone");
}

void CloudFixture::LaunchOn(const std::string& device) {
    RestartIn(Data / device);
    Phone->Id = device;
    ProvideServers(Server.Settings());
    ProvideStandIns();
    Provide<ICloudSaves, KestalCloudSaves>();
    LoadScene("[]", {"StartUp", 0});
}

void CloudFixture::Heal() {
    Server.Handle(SaveServicePath, std::bind_front(&CloudFixture::AskService, this));
}

ServerAnswer CloudFixture::AskService(const ServerRequest& request) {
    return Saves.Answer(request, request.PathAfter(SaveServicePath).value());
}

void CloudFixture::Settle() {
    RunUntil([this] { return !Running->IsBusy(); });
}

CloudFixture::LoginEnd CloudFixture::LogIn(const UserData& user, RenewToken renew) {
    std::vector<LoginEnd> ends;
    DataBaseProxy::Instance().Login(
        user, [](const auto& answer) { answer(true); }, std::move(renew), [&] { ends.push_back(LoginEnd::Deleted); },
        [&](bool isSuccess) { ends.push_back(isSuccess ? LoginEnd::LoggedIn : LoginEnd::Failed); });
    RunUntil([&] { return !ends.empty(); });
    // Runs on after the first end, so that the count below would catch a second one.
    Settle();
    EXPECT_EQ(ends.size(), 1);
    return ends.front();
}

CloudFixture::LoginEnd CloudFixture::Resume(const std::string& device, RenewToken renew) {
    LaunchOn(device);
    // The saved user is read only after the launch, so that it comes from that device's own store.
    return LogIn(DataBaseProxy::SavedUser(), std::move(renew));
}

void CloudFixture::SignInWithGems(int gems) {
    ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    SetGems(gems);
    ASSERT_TRUE(Upload().IsSuccess);
}

int CloudFixture::Gems() {
    // The -1 tells a missing value from 0 gems.
    return DataBaseProxy::Instance().GetInt(SaveKeys::HardCurrency, -1);
}

void CloudFixture::SetGems(int gems) {
    DataBaseProxy::Instance().SetInt(SaveKeys::HardCurrency, gems);
    DataBaseProxy::Instance().SaveLocal();
}

ISaveResult CloudFixture::Upload() {
    std::vector<ISaveResult> results;
    // No upload may be in flight at this point: a save made during one gets no callback, and at(0)
    // would throw.
    DataBaseProxy::Instance().Save([&](const ISaveResult& result) { results.push_back(result); });
    Settle();
    EXPECT_EQ(results.size(), 1);
    return results.at(0);
}

Database CloudFixture::Accounts() {
    return Database(Saves.DatabaseFile());
}

UserDataInfoWeb CloudFixture::StoredSave() {
    Database accounts = Accounts();
    Rows rows = accounts.Query("SELECT user_data FROM accounts WHERE id = 'facebook-ada'");
    // An account that has been deleted reads as an empty save.
    return rows.Next() ? ParseRecord<UserDataInfoWeb>(rows.Text(0)) : UserDataInfoWeb();
}

} // namespace dusk
