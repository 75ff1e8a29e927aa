/*
 * Tests the rewards that come with time: videos with a cool-down, keys that refill, and bonuses
 * waiting in the save. Many cases write a time or an amount straight into the preferences or the
 * player data, let a few frames pass, and compare the display and the holdings. A kill followed by
 * a new launch shows what was really saved. The last test checks that a shop left alone does no
 * work at all.
 */
#include "engine/core/DateTimeText.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "support/ShopFixture.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

constexpr const char* LastVideo = "_lastTimeShowedReward";
constexpr const char* LastRefill = "BonusSecondCurrencyController_lastReward";

using Rewards = ShopFixture;

TEST_F(Rewards, TheVideoButtonFollowsTheStoredTime) {
    LaunchToMenu();
    // The wait lasts 30 minutes. After 29:29.5 the rest is 30.5 seconds, and the half second keeps
    // the display at 00:30 during the two steps. A time in the future counts as just now, and an
    // unreadable one as no wait.
    const std::pair<std::string, const char*> cases[] = {{ToRoundTripText(Now() - 29min - 29500ms), "\"00:30\""},
                                                         {ToRoundTripText(Now() - 31min), "WatchVideo"},
                                                         {ToRoundTripText(Now() + 2h), "\"29:59\""},
                                                         {"not a time", "WatchVideo"}};
    for (const auto& [stored, shown] : cases) {
        Prefs().SetString(LastVideo, stored);
        Step(2);
        EXPECT_TRUE(IsShown(shown)) << stored;
    }
    // The last case left the button ready, so only the lack of adverts can bring up the loader.
    Adverts().Misbehaviour.HasNoAdverts = true;
    Wait(1.1f);
    EXPECT_TRUE(IsShown("VideoWait/Loader"));
}

TEST_F(Rewards, AVideosGemsAndItsCoolDownSurviveAKillTogether) {
    LaunchToMenu();
    Tap("WatchVideo");
    TapWhenReady("TakeVideoReward");
    // Killed straight after the tap, so gems and cool-down must already be saved together. Gems
    // without the wait would let the video be repeated.
    Kill();
    LaunchToMenu();
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{3, 0}));
    EXPECT_TRUE(IsShown("VideoWait/TimeLeft"));
}

TEST_F(Rewards, TheWaitForAKeyBeginsWhenTheKeysDropBelowTwo) {
    LaunchToMenu();
    // Five hours pass before any key is spent. If the wait ran from the launch, these hours would
    // count, and keys would be credited at once instead of after a countdown.
    Clock->Advance(5h);
    Step();
    Player().SetSecondCurrency(0);
    DataBaseProxy::Instance().SaveLocal();
    Kill();

    LaunchToMenu();
    EXPECT_EQ(Holdings().Keys, 0);
    // The last digit is left out, so any second from 14:50 to 14:59 matches.
    EXPECT_TRUE(IsShown("\"00:14:5\""));
    Clock->Advance(15min);
    Step();
    EXPECT_EQ(Holdings().Keys, 1);
    EXPECT_FALSE(IsShown("KeyCountdown/Plate"));

    Player().SetSecondCurrency(0);
    Step();
    // This wait is two hours, unlike the 15 minutes after the launch.
    EXPECT_TRUE(IsShown("\"01:59:5\""));
    Clock->Advance(240h);
    Wait(1);
    EXPECT_EQ(Holdings().Keys, 2) << "a long absence fills up and no more";

    Player().SetSecondCurrency(0);
    // An unreadable time must not block the refill for good: the keys come back to 2.
    Prefs().SetString(LastRefill, "not a time");
    Step(3);
    EXPECT_EQ(Holdings().Keys, 2);
}

TEST_F(Rewards, KeysSpentWhileTheServersClockWasAheadRefillWithinTheWait) {
    constexpr auto ahead = 36h;
    // The keys are spent while the clock is 36 hours ahead, so the stored time lies in the future
    // once the clock is back. Counted literally, it would stretch the wait by those 36 hours.
    Clock->Advance(ahead);
    LaunchToMenu();
    Player().SetSecondCurrency(0);
    DataBaseProxy::Instance().SaveLocal();
    Kill();

    Clock->Advance(-ahead);
    LaunchToMenu();
    EXPECT_TRUE(IsShown("\"00:14:5\""));
    Clock->Advance(15min);
    Step();
    EXPECT_EQ(Holdings().Keys, 1);
}

TEST_F(Rewards, ABonusShowsItsOwnVariantAndIsTakenOnce) {
    LaunchToMenu();
    const std::pair<Purse, const char*> cases[] = {{{5, 0}, "OnlyGems"}, {{0, 3}, "OnlyKeys"}, {{7, 1}, "Both"}};
    for (const auto& [bonus, variant] : cases) {
        const Purse before = Holdings();
        Player().SetBonusRewardHardCurrency(bonus.Gems);
        Player().SetBonusRewardSecondCurrency(bonus.Keys);
        ReloadMenu();
        for (const char* each : {"OnlyGems", "OnlyKeys", "Both"}) {
            EXPECT_EQ(IsShown(each), std::string_view(each) == variant) << variant;
        }
        // One of the amounts may be 0, so the larger one is looked for: 5, 3 and then 7.
        EXPECT_TRUE(IsShown(fmt::format("\"+{}\"", std::max(bonus.Gems, bonus.Keys))));
        Tap("TakeBonus");
        // The kill comes right after the tap. A bonus that was credited but not cleared would be
        // offered again, and one cleared but not credited would be lost.
        Kill();
        LaunchToMenu();
        EXPECT_FALSE(IsShown("TakeBonus"));
        EXPECT_EQ(Holdings(), before + bonus);
    }
}

TEST_F(Rewards, AnIdleShopNeitherRedrawsNorWrites) {
    const auto lastWrite = [this] {
        std::filesystem::file_time_type latest = std::filesystem::file_time_type::min();
        for (const auto& entry : std::filesystem::directory_iterator(Data.Path())) {
            // Compares the start of the name, so files written beside the preferences count as
            // well.
            if (entry.path().filename().string().starts_with("preferences")) {
                latest = std::max(latest, entry.last_write_time());
            }
        }
        return latest;
    };
    LaunchToMenu();
    OpenShop();
    Wait(5);
    const auto revision = Service<World>().VisualRevision();
    const auto written = lastWrite();
    // The minimum would mean that no such file was found, and the comparison below would then
    // prove nothing.
    ASSERT_NE(written, std::filesystem::file_time_type::min());

    Wait(30);
    EXPECT_EQ(Service<World>().VisualRevision(), revision);
    EXPECT_EQ(lastWrite(), written);
}

} // namespace
} // namespace dusk
