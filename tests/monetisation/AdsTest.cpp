/*
 * Tests which advert provider is used and when a video may be shown, first on the mediation alone
 * and then through the menu of the whole game. The first group sets the order of providers in a
 * fake configuration and moves the clock by hand before each question. The second taps its way
 * through a video and checks sound, holdings and reports, including a video that fails or outlives
 * its scene.
 */
#include "engine/audio/Audio.h"
#include "monetisation/ads/AdMediation.h"
#include "monetisation/analytics/NoProvider.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "support/EngineFixture.h"
#include "support/ShopFixture.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

class RemoteConfig final : public NoProvider {
public:
    bool IsLoadedConfig() const override { return IsLoaded; }
    std::vector<std::string> GetAdsMediationOrder() const override { return Order; }

    bool IsLoaded = true;
    std::vector<std::string> Order;
};

class Mediation : public EngineFixture {
protected:
    // The state changes only in CheckUpdate, so the clock has to move first for the answer to
    // reflect the new time.
    bool HasVideoAfter(std::chrono::milliseconds span) {
        Clock->Advance(span);
        Ads.CheckUpdate();
        return Ads.IsAvailableReward();
    }

    std::shared_ptr<RemoteConfig> Config = std::make_shared<RemoteConfig>();
    AdMediation Ads{Config};
};

TEST_F(Mediation, ItLeavesAProviderWithoutVideosAndRestsASecondAfterAShow) {
    Config->Order = {"FAKE_NOT_AVAILABLE", "FAKE"};
    EXPECT_FALSE(HasVideoAfter(0s));
    // The provider without videos is still in use after 119 seconds and has been left by 121. The
    // 600 seconds that follow do not lead back to it.
    EXPECT_FALSE(HasVideoAfter(119s));
    EXPECT_TRUE(HasVideoAfter(2s));
    EXPECT_TRUE(HasVideoAfter(600s));

    Ads.ShowReward(nullptr);
    // Still resting 0.9 seconds after the show, and ready again at 1.1.
    EXPECT_FALSE(HasVideoAfter(900ms));
    EXPECT_TRUE(HasVideoAfter(200ms));
    Ads.ShowReward(nullptr);
    EXPECT_TRUE(HasVideoAfter(-3600s)) << "a clock that was set back must not hold the answer for an hour";
}

TEST_F(Mediation, ItShowsNothingUntilItHasAnOrderThatItKnows) {
    Config->IsLoaded = false;
    Config->Order = {"FAKE", "MAX"};
    // The order already holds an unknown name, but it is not looked at before the configuration
    // has loaded, so nothing is thrown yet.
    EXPECT_FALSE(HasVideoAfter(2s));
    Config->IsLoaded = true;
    EXPECT_THAT([&] { Ads.CheckUpdate(); }, testing::ThrowsMessage<std::runtime_error>("Found mediation!"));

    // Empty until the callback runs, which tells a refused video from a callback that was never
    // called.
    std::optional<bool> watched;
    Ads.ShowReward([&](bool result) { watched = result; });
    EXPECT_EQ(watched, false);

    Config->Order = {"FAKE"};
    // The same object must recover from the exception once the order is good.
    EXPECT_TRUE(HasVideoAfter(2s));
}

using Videos = ShopFixture;

TEST_F(Videos, TheGameIsSilentDuringOneAndAFailedOnePaysNothing) {
    LaunchToMenu();
    ReloadMenu();
    Adverts().Misbehaviour.FailsToShow = true;
    Tap("WatchVideo");
    EXPECT_EQ(Audio().ListenerVolume(), 0);
    Wait(2);
    EXPECT_EQ(Audio().ListenerVolume(), 1);
    EXPECT_EQ(Reports("video_ads_watch").at(0)["result"], "canceled");
    EXPECT_EQ(Holdings(), NewPlayer);

    Adverts().Misbehaviour.FailsToShow = false;
    // With the sound off, the end of a video has to bring back the player's own setting and not
    // simply the volume 1.
    Player().SetIsSound(false);
    Tap("WatchVideo");
    Tap("CloseAdvert");
    EXPECT_EQ(Audio().ListenerVolume(), 0) << "the player had the sound off";
    EXPECT_EQ(Reports("video_ads_watch").at(1)["result"], "watched");
    EXPECT_TRUE(CanTap("TakeVideoReward"));
}

TEST_F(Videos, OneThatOutlastsItsSceneEndsQuietlyButIsReported) {
    LaunchToMenu();
    Tap("WatchVideo");
    ReloadMenu();
    UntilGone("CloseAdvert");
    EXPECT_EQ(Audio().ListenerVolume(), 1);
    EXPECT_TRUE(CanTap("WatchVideo"));
    // The entry is read by index below, so its presence is asserted first. Exactly one also shows
    // that the change of scene did not report the video twice.
    ASSERT_EQ(Reports("video_ads_watch").size(), 1);
    EXPECT_EQ(Reports("video_ads_watch").at(0)["placement"], "reward_main_menu");
    EXPECT_EQ(Reports("video_ads_watch").at(0)["result"], "watched");
    EXPECT_EQ(Reports("Ads_RV").size(), 1);
}

TEST_F(Videos, AnAdminIsRewardedWithoutOne) {
    LaunchToMenu();
    DataBaseProxy::Instance().SetBool(DataBaseProxy::IsAdminID, true);
    Tap("WatchVideo");
    // The reward can be taken at once, with no advert to close in between.
    Tap("TakeVideoReward");
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{3, 0}));
}

} // namespace
} // namespace dusk
