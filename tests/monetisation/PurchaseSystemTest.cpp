/*
 * Tests the way of a purchase from the tap on a tile to the confirmation in the store. A purchase
 * stays pending until its pack is credited and the save is secured, and the tests interrupt that
 * path with failing callbacks, a missing shop, a dead save service and a full disk. After each
 * interruption they compare what the player holds with the number of pending purchases, so that a
 * pack is neither lost nor credited twice.
 */
#include "monetisation/store/PurchaseSystem.h"

#include "engine/data/AssetLoading.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/servers/LocalServices.h"
#include "sandbox/store/TestCatalogue.h"
#include "support/FullDisk.h"
#include "support/ShopFixture.h"

namespace dusk {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Listener final : public Object {
public:
    void Hear(bool success, const std::string& id) { Heard.emplace_back(success, id); }
    void Fail(bool, const std::string&) { throw std::runtime_error("a broken callback"); }

    std::vector<std::pair<bool, std::string>> Heard;
};

class Purchases : public ShopFixture {
protected:
    void Listen() { PurchaseSystem::Instance()->AddPurchaseCallBack(&Ear, &Listener::Hear); }

    Listener Ear;
};

TEST_F(Purchases, APackIsReportedCreditedAndConfirmedThoughACallbackFails) {
    LaunchToMenu();
    // The throwing callback is registered ahead of the working one, which must still hear of the
    // purchase.
    PurchaseSystem::Instance()->AddPurchaseCallBack(&Ear, &Listener::Fail);
    Listen();
    OpenShop();
    EXPECT_TRUE(IsShown("\"1,5K\""));
    Buy("Gems3");
    Step();

    EXPECT_EQ(Holdings(), (NewPlayer + Purse{150, 0}));
    EXPECT_EQ(PendingPurchases(), 0);
    EXPECT_THAT(Ear.Heard, ElementsAre(Pair(true, "com.kestal.duskmirror.gems3")));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("a broken callback")));
    EXPECT_EQ(Reports("payment_succeed").at(0)["price"], "4.99");
    // This report counts in cents, 499, while the others carry the text 4.99 and the number 4.99.
    EXPECT_THAT(Json(Reports("purchase")).dump(), testing::AllOf(HasSubstr(R"("amount":499)"), HasSubstr("Shop_1")));
    EXPECT_EQ(Reports("transaction").at(0)["unit_price"], 4.99);

    // Without the removal, the second purchase would run into the exception again.
    PurchaseSystem::Instance()->Remove(&Ear, &Listener::Fail);
    FindAsset<TestCatalogue>("sandbox/TestCatalogue")->Listings.at("com.kestal.duskmirror.gems3").Price = 5;
    Buy("Gems3");
    Step();
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{300, 0})) << "the same pack again is another transaction";
    EXPECT_EQ(Reports("payment_succeed").at(1)["price"], "5.00") << "the cents are part of a price";
}

TEST_F(Purchases, AnAttemptThatFailsLowersTheBlockerAndCostsNothing) {
    LaunchToMenu();
    Listen();
    OpenShop();

    // Three ways to fail: an id the store does not know, a purchase that the player cancels, and a
    // declined payment. The next tap on a tile works only if the blocker is down again.
    PurchaseSystem::Instance()->BuyProductID("no.such.product");
    Tap(MixedTile);
    Tap("CancelPurchase");
    Till().Misbehaviour.Refusal = PurchaseFailureReason::PaymentDeclined;
    Buy(MixedTile);
    Wait(3);

    EXPECT_TRUE(CanTap(MixedTile));
    // Each also passes on an empty list, so the number of calls is checked first.
    EXPECT_EQ(Ear.Heard.size(), 3U);
    EXPECT_THAT(Ear.Heard, Each(Pair(false, "")));
    EXPECT_EQ(Holdings(), NewPlayer);
    EXPECT_TRUE(Till().Ledger().Transactions().empty());
}

TEST_F(Purchases, AMalformedReceiptCostsTheReportsButNotThePack) {
    LaunchToMenu();
    OpenShop();
    // The first receipt is not JSON at all and is passed over without an error. The second is
    // valid outside, but its payload breaks off, and that is logged.
    for (const auto& [receipt, isLoggedAsError] : {std::pair("garbage", false), {R"({"Payload":"{"})", true}}) {
        const Purse before = Holdings();
        Till().Misbehaviour.Receipt = receipt;
        Buy(MixedTile);
        Step();
        EXPECT_EQ(Holdings(), before + MixedPack) << receipt;
        EXPECT_EQ(!Logged.TakeErrors().empty(), isLoggedAsError) << receipt;
    }
    EXPECT_TRUE(Reports("transaction").empty());
    EXPECT_EQ(PendingPurchases(), 0);
}

TEST_F(Purchases, AStoreThatFailsToStartIsAskedAgainAfterEverLongerPauses) {
    // Four starts fail, so the fifth attempt is the first that can succeed.
    LaunchToMenu([] { Till().Misbehaviour.FailedStarts = 4; });
    Tap("GemCounter");
    EXPECT_TRUE(IsShown("\"USD 4.99 a week\""));
    Tap("CloseOffer");
    Tap(MixedTile);
    EXPECT_EQ(Logged.Count("BuyProductID FAIL. Not initialized."), 1);
    EXPECT_TRUE(CanTap(MixedTile));

    // The attempts fall at 0, 1, 3, 7 and 15 s, whatever scenes come between.
    ReloadMenu();
    OpenShop();
    Wait(4);
    // After four seconds the attempts at 0, 1 and 3 have failed, and the next is due at 7.
    EXPECT_EQ(Logged.Count("OnInitializeFailed"), 3);
    EXPECT_FALSE(IsShown("\"USD 7.99\""));
    // Brings the total to 15 seconds, the time of the fifth attempt. Until then the shop cannot
    // show the price from the store.
    Wait(11);
    EXPECT_TRUE(IsShown("\"USD 7.99\""));
    EXPECT_EQ(Logged.Count("OnInitialized: PASS"), 1);
}

TEST_F(Purchases, APurchaseThatArrivesWhereThereIsNoShopWaitsForOne) {
    LaunchToMenu();
    OpenShop();
    Tap(MixedTile);
    // The purchase has been started but not paid. The payment falls into a scene without a shop,
    // where nobody can credit the pack.
    Scenes().Load("SelectStory");
    Step();
    Tap("Buy");
    Wait(2);
    EXPECT_EQ(PendingPurchases(), 1);

    ReloadMenu();
    EXPECT_EQ(Holdings(), NewPlayer + MixedPack);
    EXPECT_EQ(PendingPurchases(), 0);
    // Credited and reported by the next shop, and only once.
    EXPECT_EQ(Reports("payment_succeed").size(), 1U);
}

TEST_F(Purchases, NothingIsConfirmedUntilTheSaveServiceIsBack) {
    LaunchToMenu();
    SignIn();
    OpenShop();
    Service<LocalServices>().Down.SaveService = true;
    Buy(MixedTile);
    // Ample time for a confirmation, so a purchase that is still pending is being held back on
    // purpose.
    Wait(10);
    EXPECT_EQ(PendingPurchases(), 1);

    Service<LocalServices>().Down.SaveService = false;
    TapWhenReady("CloseServerError");
    Until([] { return PendingPurchases() == 0; }, "the confirmation");
    EXPECT_EQ(Holdings(), NewPlayer + MixedPack);
}

TEST_F(Purchases, NothingIsConfirmedWhileTheSaveCannotBeWritten) {
    LaunchToMenu();
    OpenShop();
    Buy(MixedTile);
    {
        // The disk is full only as long as this object lives, so the end of the block lets the
        // save through.
        const FullDisk full(Data.Path() / "preferences");
        Wait(5);
        EXPECT_EQ(PendingPurchases(), 1);
    }
    // The errors logged while the disk was full are expected and are taken out here.
    Logged.TakeErrors();
    Until([] { return PendingPurchases() == 0; }, "the confirmation");
    // Only what reached the disk survives the kill. A purchase confirmed too early would be
    // missing after the next launch, with nothing pending to bring it back.
    Kill();
    LaunchToMenu();
    EXPECT_EQ(Holdings(), NewPlayer + MixedPack);
}

TEST_F(Purchases, TheLoginIsOfferedOnceAndNeverToAPlayerWhoIsSignedIn) {
    LaunchToMenu();
    OpenShop();
    Buy("Gems1");
    TapWhenReady("DeclineLogin");
    Buy("Gems1");
    Wait(3);
    EXPECT_FALSE(IsShown("DeclineLogin"));

    SignIn();
    // If this flag were set, it could be what keeps the login away. As it is not, the last check
    // depends on the sign-in.
    ASSERT_FALSE(DataBaseProxy::Instance().GetBool("IsShowLogin", false));
    Buy("Gems1");
    Wait(3);
    EXPECT_FALSE(IsShown("DeclineLogin"));
}

} // namespace
} // namespace dusk
