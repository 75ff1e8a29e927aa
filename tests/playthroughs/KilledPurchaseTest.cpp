/*
 * Kills the game at chosen points of a purchase and checks on later launches that what was paid
 * for is credited exactly once. A witness listens to the game's signals for steps too close
 * together to be seen from outside, while the fixture itself marks the steps between its taps. A
 * purchase stays pending until it is confirmed, and the tests use that count to know when recovery
 * is over. They then compare the holdings, usually over two further launches, to catch a second
 * credit.
 */
#include "engine/core/DateTimeText.h"
#include "engine/net/Http.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "monetisation/store/PurchaseSystem.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/servers/LocalServices.h"
#include "support/ShopFixture.h"

#include <boost/describe/enum_to_string.hpp>

namespace dusk {
namespace {

// The moments at which a purchase can be cut off. SheetShown is the one before payment, and the
// expected purse depends on that.
enum class PurchaseStep { SheetShown, Paid, Reported, KeysAdded, Saved, Announced, Uploaded, Confirmed };
// Lets the test names below be made from the enumerators. A step added to the enum must be added
// here too, or its name comes out empty.
BOOST_DESCRIBE_ENUM(PurchaseStep, SheetShown, Paid, Reported, KeysAdded, Saved, Announced, Uploaded, Confirmed)

/// Tells of the steps that lie within one frame.
class Witness final : public Object {
public:
    Witness(SignalBus& bus, std::function<void(PurchaseStep)> reached) : _reached(std::move(reached)) {
        bus.Sub(this, &Witness::OnBlocker);
        bus.Sub(this, &Witness::OnCurrency);
        PurchaseSystem::Instance()->AddPurchaseCallBack(this, &Witness::OnResult);
    }

private:
    void OnBlocker(CanvasBlackWait signal) {
        // Only the lifting of the blocker counts as the report; the signal that raises it is
        // passed over.
        if (!signal.IsBlock) {
            _reached(PurchaseStep::Reported);
        }
    }
    void OnCurrency(UpdateCurrencySignal signal) {
        // One signal type serves two steps. A positive second amount means that keys were added;
        // zero or less is taken as the save.
        _reached(signal.AmountSecond > 0 ? PurchaseStep::KeysAdded : PurchaseStep::Saved);
    }
    void OnResult(bool, const std::string&) { _reached(PurchaseStep::Announced); }

    std::function<void(PurchaseStep)> _reached;
};

class KilledPurchase : public ShopFixture {
protected:
    // Buys the mixed pack and calls the same function at each step, from here or from the witness.
    // When the fatal step comes, DieHere runs at that very point, inside the signal if need be,
    // and Kill ends the run afterwards.
    void BuyAndDieAt(PurchaseStep fatal) {
        bool isDead = false;
        const auto reached = [&](PurchaseStep step) {
            if (step == fatal) {
                DieHere();
                isDead = true;
            }
        };
        OpenShop();
        // Declared after the flag and the function it reports to, so it is destroyed before them.
        // It listens before the tile is tapped, so no step of the purchase is missed.
        Witness witness(Bus(), reached);
        Tap(MixedTile);
        reached(PurchaseStep::SheetShown);
        Tap("Buy");
        reached(PurchaseStep::Paid);
        Wait(0.5f);
        reached(PurchaseStep::Uploaded);
        // Death must end the wait as well, since a purchase cut off earlier may never be confirmed
        // in this run.
        Until([&] { return isDead || PendingPurchases() == 0; }, "the confirmation");
        reached(PurchaseStep::Confirmed);
        // Fails if the fatal step never came; otherwise the case would pass without having
        // interrupted anything.
        ASSERT_TRUE(isDead);
        Kill();
    }

    // The first launch shows whether a missing credit is made up for, the second whether it is
    // given again. Waiting for no pending purchases keeps the comparison from running too early.
    void ExpectAfterTwoMoreLaunches(Purse expected) {
        for (int launch = 0; launch < 2; ++launch) {
            LaunchToMenu();
            Until([] { return PendingPurchases() == 0; }, "the confirmation");
            EXPECT_EQ(Holdings(), expected) << "launch " << launch;
            Kill();
        }
    }
};

class KilledAtStep : public KilledPurchase, public testing::WithParamInterface<std::tuple<bool, PurchaseStep>> {};

TEST_P(KilledAtStep, APaidPackIsCreditedExactlyOnce) {
    const auto [isInCloud, step] = GetParam();
    LaunchToMenu();
    if (isInCloud) {
        SignIn();
    }
    BuyAndDieAt(step);
    // At SheetShown nothing has been paid, so the purse must stay that of a new player. From Paid
    // onwards the pack is owed.
    ExpectAfterTwoMoreLaunches(step == PurchaseStep::SheetShown ? NewPlayer : NewPlayer + MixedPack);
}

// Two kinds of account times eight steps give 16 cases, with names such as LocalPaid and
// CloudSaved.
INSTANTIATE_TEST_SUITE_P(Purchase, KilledAtStep,
                         testing::Combine(testing::Bool(),
                                          testing::Values(PurchaseStep::SheetShown, PurchaseStep::Paid,
                                                          PurchaseStep::Reported, PurchaseStep::KeysAdded,
                                                          PurchaseStep::Saved, PurchaseStep::Announced,
                                                          PurchaseStep::Uploaded, PurchaseStep::Confirmed)),
                         [](const auto& each) {
                             return std::string(std::get<0>(each.param) ? "Cloud" : "Local") +
                                    boost::describe::enum_to_string(std::get<1>(each.param), "");
                         });

// The credit reaches only the device's mirror, and the next login throws that away for another device's newer copy.
TEST_F(KilledPurchase, APackThatNeverReachedTheServerIsCreditedAgainWhenTheServersCopyWins) {
    LaunchToMenu();
    SignIn();
    OpenShop();
    // Taken down after the sign-in and before the purchase, so the account exists but the credit
    // cannot reach it. That is why one purchase is still pending five seconds later.
    Service<LocalServices>().Down.SaveService = true;
    Buy(MixedTile);
    Wait(5);
    EXPECT_EQ(Holdings(), NewPlayer + MixedPack);
    EXPECT_EQ(PendingPurchases(), 1);
    Kill();

    LaunchToMenu([] {
        Database(Service<LocalServices>().Saves().DatabaseFile())
            .Execute("UPDATE accounts SET current_device_id = 'tablet', updated_at = ?", ToRoundTripText(Now()));
    });
    ASSERT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(Reports("payment_succeed").size(), 2U) << "the mirror won, so this test proves nothing";
    EXPECT_EQ(Holdings(), NewPlayer + MixedPack);
    Kill();
    ExpectAfterTwoMoreLaunches(NewPlayer + MixedPack);
}

TEST_F(KilledPurchase, SeveralPendingPacksAreConfirmedByOneUpload) {
    constexpr int Packs = 4;
    WorkPatience = std::chrono::minutes(1);
    LaunchToMenu();
    SignIn();
    OpenShop();
    Http().HoldAnswers(true);
    for (int pack = 0; pack < Packs; ++pack) {
        Buy(MixedTile);
    }
    Kill();

    LaunchToMenu();
    // With four packs the wait goes on at three pending and ends at two or fewer. Confirmations
    // that came one by one would be caught at two and fail the next check; a single upload takes
    // the count straight to zero.
    Until([] { return PendingPurchases() < Packs - 1; }, "the confirmations");
    EXPECT_EQ(PendingPurchases(), 0);
}

TEST_F(KilledPurchase, ASubscriptionCutOffBeforeItsCreditStillBringsItsGiftOnce) {
    LaunchToMenu();
    Tap("GemCounter");
    Buy("Subscribe");
    Kill();

    LaunchToMenu();
    TapWhenReady("TakeDaily");
    TapWhenReady("TakeWelcome");
    Kill();
    // Both rewards were already taken in the launch above, so two more launches must add nothing.
    ExpectAfterTwoMoreLaunches(NewPlayer + WelcomeReward + DailyReward);
}

} // namespace
} // namespace dusk
