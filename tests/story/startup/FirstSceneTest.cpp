/*
 * Plays the game from launch to its first scenes and checks what holds it at start-up: consent, a
 * missing network and a new player's wait at the title. Several tests launch twice on one data
 * folder, so the second start meets what the first has stored.
 */
#include "engine/core/GameTime.h"
#include "engine/io/Preferences.h"
#include "sandbox/reports/ReportLog.h"
#include "services/Consent.h"
#include "story/startup/MenuStorySelector.h"
#include "support/RoutingFixture.h"

namespace dusk {
namespace {

struct NoRulesApply final : IConsent {
    bool DoRulesApply() const override { return false; }
};

class FirstSceneTest : public RoutingFixture {};

TEST_F(FirstSceneTest, NothingGoesOnOrIsReportedBeforeConsentWhichIsAskedForOnce) {
    Launch();
    TapWhenReady("Privacy");
    Wait(10);
    EXPECT_THAT(Phone->OpenedPages, testing::ElementsAre(Deployed().Pages.PrivacyPolicy));
    EXPECT_EQ(Scenes().Active().Index, SceneIndex::StartUp);
    // Flushes the log first, so that a missing file means nothing was recorded, not that it was
    // still waiting.
    Service<ReportLog>().WritePending();
    EXPECT_FALSE(std::filesystem::exists(Service<ReportLog>().File()));

    Tap("Accept");
    // Nothing taps "Accept" after this launch, so the story selection is reached only if the
    // answer was kept.
    Launch();
    UntilScene(SceneName::SelectStory);
    EXPECT_TRUE(Phone->IsKeptAwake);
    EXPECT_EQ(Time().TargetFrameRate, 60);
}

TEST_F(FirstSceneTest, WhereNoRulesApplyNobodyIsAskedAndNoConsentIsStored) {
    Launch();
    Provide<IConsent, NoRulesApply>();
    // The service was replaced after the launch, so the start-up scene is loaded again to meet it.
    Scenes().Load(SceneIndex::StartUp);
    UntilScene(SceneName::SelectStory);
    EXPECT_FALSE(Prefs().HasKey(ConsentAcceptedKey));
}

TEST_F(FirstSceneTest, OnlyANewPlayerWaitsAtTheTitle) {
    LaunchToFirstChoice();
    EXPECT_GT(Time().Elapsed(), 1);
    DataHandler::SetSave("Sixth", {"chapter", "", ""});
    Launch();
    UntilScene(SceneName::MainMenu);
    EXPECT_LE(Time().Frame(), 5u);
}

TEST_F(FirstSceneTest, WithoutANetworkItSaysSoAndGoesOnWhenOneComes) {
    LaunchToFirstChoice();
    Phone->Network = NetworkReachability::NotReachable;
    Launch();
    Wait(10);
    Tap("TryAgain");
    EXPECT_TRUE(IsShown("\"No connection\""));
    Phone->Network = NetworkReachability::Carrier;
    UntilScene(SceneName::SelectStory);
}

TEST_F(FirstSceneTest, TheHeroinesOfTheFirstChoiceSmileInTurn) {
    LaunchToFirstChoice();
    const Ref<MenuStorySelector> choice = Scenes().Find<MenuStorySelector>();
    const auto smiles = [&] { return Vec3(choice->Face1->Alpha(), choice->Face2->Alpha(), choice->Face3->Alpha()); };
    // Samples at 1.9, 3.9, 5.9 and 7.9 seconds, one in each turn of two seconds; the last shows
    // the round starting again.
    Wait(1.9f);
    EXPECT_EQ(smiles(), Vec3(1, 0, 0));
    Wait(2);
    EXPECT_EQ(smiles(), Vec3(0, 1, 0));
    Wait(2);
    EXPECT_EQ(smiles(), Vec3(0, 0, 1));
    Wait(2);
    EXPECT_EQ(smiles(), Vec3(1, 0, 0));
}

} // namespace
} // namespace dusk
