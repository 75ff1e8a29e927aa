/*
 * Checks that progress and purchases made while the save service is down stay on the device and
 * reach the account at a later login. Each test begins with a signed-in player whose save says
 * "before", then starts the game again and lets its login fail. Later saves carry other words,
 * "after" and "later", so a comparison tells which copy won. The account is read from the
 * service's own database, independently of what the game believes.
 */
#include "cloud/client/UserDataInfoWeb.h"
#include "engine/core/GameTime.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Database.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "sandbox/servers/LocalServices.h"
#include "support/ShopFixture.h"

namespace dusk {
namespace {

/// A player who signed in, and then starts the game while the save service is down.
class SaveOutageTest : public ShopFixture {
protected:
    static constexpr const char* Story = "Second";

    // Runs before each test body and leaves the game running and signed in. The third value of a
    // save is the current sentence, which the tests compare.
    SaveOutageTest() {
        LaunchToMenu();
        SignIn();
        DataHandler::SetSave(Story, {"c1", "c1s0", "before"});
        SetFocus(false);
        Wait(1);
        SetFocus(true);
    }

    static void SetServiceDown(bool isDown) { Service<LocalServices>().Down.SaveService = isDown; }

    /// The account's copy on the service.
    static UserDataInfoWeb Account() {
        // Opened anew at each call, so the result is what the service holds now. An account
        // without a row gives an empty record, in which the lookups by key then throw.
        Database accounts(Service<LocalServices>().Saves().DatabaseFile());
        Rows rows = accounts.Query("SELECT user_data FROM accounts WHERE id = 'facebook-ada'");
        return rows.Next() ? ParseRecord<UserDataInfoWeb>(rows.Text(0)) : UserDataInfoWeb();
    }
};

TEST_F(SaveOutageTest, WhatIsDoneAfterAFailedLoginReachesTheAccountAtTheNextOne) {
    Launch();
    SetServiceDown(true);
    TapWhenReady("CloseServerError");
    UntilScene("MainMenu");
    Logged.TakeErrors();
    ASSERT_FALSE(DataBaseProxy::Instance().IsLogin());
    // The failed login must leave the device's own save in place.
    EXPECT_EQ(DataHandler::GetSave(Story).CurrentSentence, "before");

    const Purse before = Holdings();
    OpenShop();
    Buy("Gems1");
    // The gems are credited on the device although the service is down; only the confirmation has
    // to wait.
    Until([&] { return Holdings().Gems > before.Gems; }, "the gems");
    const Purse bought = Holdings();
    DataHandler::SetSave(Story, {"c1", "c1s0", "after"});
    Wait(5);
    EXPECT_EQ(PendingPurchases(), 1) << "a purchase is confirmed only once it is in the account";
    Logged.TakeErrors();

    // The service is not switched on again here, so the test relies on a new launch starting with
    // it up.
    LaunchToMenu();
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(Holdings(), bought);
    EXPECT_EQ(DataHandler::GetSave(Story).CurrentSentence, "after");
    Until([] { return PendingPurchases() == 0; }, "the confirmation");
    const UserDataInfoWeb account = Account();
    EXPECT_EQ(account.IntData.at(SaveKeys::HardCurrency), bought.Gems);
    // The story's save is stored as one text with other values in it, so only the sentence is
    // looked for.
    EXPECT_THAT(account.StringData.at(Story), testing::HasSubstr("after"));
}

TEST_F(SaveOutageTest, ASignInFromTheSettingsAfterAFailedLoginKeepsWhatWasDoneOnTheDevice) {
    Launch();
    SetServiceDown(true);
    TapWhenReady("CloseServerError");
    UntilScene("MainMenu");
    Logged.TakeErrors();
    DataHandler::SetSave(Story, {"c1", "c1s0", "after"});

    // The service is back before the sign-in, so the account's older "before" meets the device's
    // newer "after", and the device must win.
    SetServiceDown(false);
    for (const char* button : {"OpenSettings", "SignInFacebook", "Ada"}) {
        TapWhenReady(button);
    }
    Until([] { return DataBaseProxy::Instance().IsLogin(); }, "the sign-in");
    UntilScene("MainMenu");
    Wait(1);
    EXPECT_EQ(DataHandler::GetSave(Story).CurrentSentence, "after");
    EXPECT_THAT(Account().StringData.at(Story), testing::HasSubstr("after"));
}

TEST_F(SaveOutageTest, AFailedSignInFromTheSettingsAfterAFailedLoginKeepsPlayingOnTheDevice) {
    Launch();
    SetServiceDown(true);
    TapWhenReady("CloseServerError");
    UntilScene("MainMenu");
    DataHandler::SetSave(Story, {"c1", "c1s0", "after"});

    // The service is still down, so this sign-in fails as well. The save must survive it
    // unchanged.
    for (const char* button : {"OpenSettings", "SignInFacebook", "Ada"}) {
        TapWhenReady(button);
    }
    Wait(5);
    Logged.TakeErrors();
    ASSERT_FALSE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(DataHandler::GetSave(Story).CurrentSentence, "after");
    // A third word proves that saving still works after the second failure; "after" alone could be
    // a leftover from before it.
    DataHandler::SetSave(Story, {"c1", "c1s0", "later"});
    Wait(5);

    SetServiceDown(false);
    LaunchToMenu();
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(DataHandler::GetSave(Story).CurrentSentence, "later");
    EXPECT_THAT(Account().StringData.at(Story), testing::HasSubstr("later"));
}

} // namespace
} // namespace dusk
