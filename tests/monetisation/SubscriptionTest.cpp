/*
 * Tests what a subscription pays, for how long it lasts, and that no reward is lost or paid twice.
 * Rewards travel as signals to a notice, which shows them one after another and credits each when
 * it is taken or when the notice ends in another way. The tests fire such signals directly or
 * subscribe through the game, then interrupt the notice with scene changes, kills and a sign-in.
 * The daily part depends on a stored time, which the tests overwrite before asking for the check.
 */
#include "cloud/time/TimeSystem.h"
#include "engine/core/DateTimeText.h"
#include "framework/signals/SignalBus.h"
#include "monetisation/store/PurchaseSystem.h"
#include "monetisation/subscription/CanvasGotRewardFromSub.h"
#include "monetisation/subscription/SubscriptionSystem.h"
#include "playerdata/DataBaseProxy.h"
#include "support/ShopFixture.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

using Subscription = ShopFixture;

TEST_F(Subscription, TheDailyRewardCountsWholeDaysAndAnUnreadableTimeAsAbsent) {
    LaunchToMenu();
    Subscribe();
    Wait(0.5f);
    // Only whole days pay: 60 hours are two and a half days and give 2. A time in the future gives
    // nothing, and an unreadable one pays a single day, like a first reward.
    const std::pair<std::string, int> cases[] = {{ToSortableText(Now() - 60h), 2},
                                                 {ToSortableText(Now() - 25h), 1},
                                                 {ToSortableText(Now() - 23h), 0},
                                                 {ToSortableText(Now() + 72h), 0},
                                                 {"last Tuesday", 1}};
    for (const auto& [stored, days] : cases) {
        ReloadMenu();
        const Purse before = Holdings();
        DataBaseProxy::Instance().SetString("LAST_SUB_REWARD_club", stored);
        // Away from the turn of a second, at which exactly one day would have passed.
        Clock->Advance(std::chrono::ceil<std::chrono::seconds>(Now()) - Now() + 500ms);
        Scenes().Find<SubscriptionSystem>()->DailyRewardCheckForSub();
        // The second check must find the time renewed by the first and add nothing.
        Scenes().Find<SubscriptionSystem>()->DailyRewardCheckForSub();
        // Leaving the scene ends the notice, which credits the reward without a tap.
        ReloadMenu();
        EXPECT_EQ(Holdings(), (before + Purse{days * DailyReward.Gems, days * DailyReward.Keys})) << stored;
    }

    // A day pays once it is over, not as it ends, however little it is over by.
    for (const auto& [elapsed, days] :
         {std::pair<TimeSpan, int>(24h, 0), {24h + 1ms, 1}, {48h - 1ms, 1}, {48h, 1}, {48h + 1ms, 2}}) {
        ReloadMenu();
        const Purse before = Holdings();
        const TimeSystem& clock = *Scenes().Find<TimeSystem>();
        // The stored text holds whole seconds only, so the remaining milliseconds are put on the
        // clock instead. For 48h - 1ms the text lies 172,799 seconds back, and the clock then
        // moves by 999 ms.
        const auto whole = std::chrono::floor<std::chrono::seconds>(elapsed);
        // Moves to a full second first, so that the text loses no fraction and the elapsed time is
        // exact.
        Clock->Advance(std::chrono::ceil<std::chrono::seconds>(clock.CurrentTime()) - clock.CurrentTime());
        DataBaseProxy::Instance().SetString("LAST_SUB_REWARD_club", ToSortableText(clock.CurrentTime() - whole));
        Clock->Advance(elapsed - whole);
        Scenes().Find<SubscriptionSystem>()->DailyRewardCheckForSub();
        ReloadMenu();
        EXPECT_EQ(Holdings(), (before + Purse{days * DailyReward.Gems, days * DailyReward.Keys}))
            << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << " ms";
    }
}

TEST_F(Subscription, ARewardIsCreditedOnceHoweverItsNoticeEnds) {
    LaunchToMenu();
    GameObject& notice = CanvasGotRewardFromSub::Instance->GetObject();
    // Each amount has a decimal place of its own, so the sum tells which rewards were credited. A
    // reward paid twice would show as a 2 in its place.
    Bus().Fire(SubReward{true, 1, 0});
    Bus().Fire(SubReward{false, 10, 1});
    Bus().Fire(SubReward{false, 100, 2});
    Until("TakeWelcome");
    EXPECT_EQ(Holdings(), NewPlayer);
    Tap("TakeWelcome");
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{1, 0}));

    // Two rewards remain after the welcome, and switching the notice off and on twice must credit
    // both without a tap.
    for (int i = 0; i < 2; ++i) {
        notice.SetActive(false);
        notice.SetActive(true);
    }
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{111, 3}));

    Bus().Fire(SubReward{false, 1000, 4});
    Until("TakeDaily");
    notice.SetActive(false);
    notice.SetActive(true);
    EXPECT_FALSE(IsShown("TakeDaily"));
    // A new launch must not bring back a reward that was credited when its notice was switched
    // off.
    LaunchToMenu();
    Wait(2);
    EXPECT_FALSE(IsShown("TakeDaily"));
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{1111, 7}));
}

TEST_F(Subscription, RewardsThatWereNotTakenComeBackAfterAKill) {
    LaunchToMenu();
    Subscribe();
    Until("TakeWelcome");
    Kill();

    LaunchToMenu();
    // A reward that was only shown is not credited by the kill, so it has to be offered again.
    EXPECT_EQ(Holdings(), NewPlayer);
    TapWhenReady("TakeWelcome");
    Kill();

    LaunchToMenu();
    EXPECT_EQ(Holdings(), NewPlayer + WelcomeReward);
    TapWhenReady("TakeDaily");
    Wait(3);
    // The welcome and one daily reward are all there is, and nothing else may come after them.
    EXPECT_FALSE(CanvasGotRewardFromSub::Instance->IsShowing());
    EXPECT_EQ(Holdings(), NewPlayer + WelcomeReward + DailyReward);
}

TEST_F(Subscription, ARewardThatWaitsInAnAccountIsNotLostToOneEarnedAfterTheSignIn) {
    LaunchToMenu();
    SignIn();
    // Written after the sign-in, as if it had been waiting in the account. The new reward must
    // join it and not replace it, and the parked one is shown first.
    DataBaseProxy::Instance().SetString(SaveKeys::ParkedSubRewards,
                                        R"([{"OneTime":false,"HardCurrencyAmount":20,"SecondCurrencyAmount":2}])");
    Bus().Fire(SubReward{true, 1, 0});
    TapWhenReady("TakeDaily");
    TapWhenReady("TakeWelcome");
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{21, 2}));
}

TEST_F(Subscription, ItLastsAWeekAndTheRunAndItsGiftComesOnlyOnce) {
    LaunchToMenu();
    Subscribe();
    Wait(3);
    Clock->Advance(6 * 24h);
    LaunchToMenu();
    EXPECT_TRUE(PurchaseSystem::WasSub());
    Tap("GemCounter");
    EXPECT_FALSE(IsShown("Subscribe"));
    // Seven days and an hour have now passed. The subscription still holds for the run in which it
    // expires, and only the next launch ends it.
    Clock->Advance(25h);
    EXPECT_TRUE(PurchaseSystem::Instance()->IsSubscription());

    LaunchToMenu();
    Wait(3);
    EXPECT_FALSE(PurchaseSystem::WasSub());
    Subscribe();
    Wait(2);
    EXPECT_TRUE(PurchaseSystem::Instance()->IsSubscription());
    // Subscribing again works, but the welcome gift was already given the first time.
    EXPECT_FALSE(IsShown("TakeWelcome"));
}

} // namespace
} // namespace dusk
