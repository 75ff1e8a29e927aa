/*
 * Takes a player who pays through gem packs, a subscription, rewarded videos and the refilling of
 * keys, checking the exact purse after each. The first test is one long run in which each amount
 * builds on the one before, so its steps cannot be reordered. Long waits are crossed by moving the
 * clock forward, and the last second or so is then waited out to check both sides of each limit.
 */
#include "playerdata/DataHandler.h"
#include "support/ShopFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

class PayingPlayer : public ShopFixture {
protected:
    // Repeats until the answer is on screen: closes a popup, takes the first answer, taps on,
    // waits half a second. The check comes first in each round, so the wanted answer is not tapped
    // past.
    void ReadUntil(std::string_view answer) {
        Until(
            [&] {
                if (IsShown(answer)) {
                    return true;
                }
                for (const char* button : {"ClosePopup", "Answer1"}) {
                    if (CanTap(button)) {
                        Tap(button);
                    }
                }
                TapScreen();
                Wait(0.5f);
                return false;
            },
            answer, 2);
    }
};

TEST_F(PayingPlayer, BuysGemsForAnAnswerThenSubscribesWatchesAVideoAndWaitsForAKey) {
    const char* paidAnswer = "\"Walk me up?\"";
    StoryReader(*this).BeginAsNewPlayer();
    Player().SetHardCurrency(2);
    EXPECT_FALSE(IsShown("GemCounter"));

    // One gem short of the answer.
    ReadUntil(paidAnswer);
    EXPECT_TRUE(IsShown("GemCounter"));
    TapWhenReady(paidAnswer);
    TapWhenReady("CloseOffer");
    Buy("Gems1");
    TapWhenReady("DeclineLogin");
    // The two gems set above plus 25 from the pack make 27. The answer then costs three, which
    // leaves 24.
    EXPECT_EQ(Holdings(), (Purse{27, 10}));
    Tap("CloseShop");
    TapWhenReady(paidAnswer);
    Until("\"He shouldered my toolbox\"");
    EXPECT_EQ(Holdings(), (Purse{24, 10}));

    // Joining brings the gift and the first day's reward.
    LaunchToMenu();
    Subscribe();
    TapWhenReady("TakeWelcome");
    TapWhenReady("TakeDaily");
    Purse expected = Purse{24, 10} + WelcomeReward + DailyReward;
    Tap("ClubTab");
    EXPECT_TRUE(IsShown("\"You are a member\""));
    EXPECT_EQ(Reports("select_shop").back()["value"], 1);

    Quit();
    Clock->Advance(25h);
    LaunchToMenu();
    Until("TakeDaily");
    // The new day's reward is offered but not credited until it is taken.
    EXPECT_EQ(Holdings(), expected);
    Tap("TakeDaily");
    expected = expected + DailyReward;
    EXPECT_EQ(Holdings(), expected);

    // A member earns five gems a video, once in half an hour.
    TapWhenReady("WatchVideo");
    TapWhenReady("TakeVideoReward");
    EXPECT_EQ(Holdings(), (expected + Purse{5, 0}));
    // 29 of the 30 minutes pass at once, which leaves 59 seconds on the display. After 58 more the
    // video must still be held back, and three seconds later it must be offered.
    Clock->Advance(29min);
    Until("\"00:59\"");
    Wait(58);
    EXPECT_FALSE(IsShown("WatchVideo"));
    Wait(3);
    EXPECT_TRUE(CanTap("WatchVideo"));

    Player().SetSecondCurrency(0);
    // A key takes 15 minutes. Moving the clock by 14 leaves 59 seconds, so the purse is still
    // empty after 58 and holds one key after three more.
    Until("\"00:14:59\"");
    Clock->Advance(14min);
    Wait(58);
    EXPECT_EQ(Holdings().Keys, 0);
    Wait(3);
    EXPECT_EQ(Holdings().Keys, 1);
    EXPECT_FALSE(IsShown("KeyCountdown/Plate"));
}

TEST_F(PayingPlayer, IsLedFromTheLoginOfferToTheSettings) {
    LaunchToMenu();
    OpenShop();
    Tap("PrivacyPolicy");
    Tap("TermsOfUse");
    EXPECT_THAT(Phone->OpenedPages, testing::ElementsAre(Deployed().Pages.PrivacyPolicy, Deployed().Pages.TermsOfUse));

    Buy("Keys1");
    TapWhenReady("AcceptLogin");
    UntilGone("ShopView");
    EXPECT_TRUE(CanTap("\"Google\""));
}

} // namespace
} // namespace dusk
