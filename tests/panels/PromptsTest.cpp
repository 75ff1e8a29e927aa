/*
 * Checks how prompts, notices and blockers react to repeated presses and restarted timers. Each
 * test loads the panel it needs, presses its handlers directly or fires signals at it, and
 * compares visibility with the answers collected so far.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/injection/MonoDI.h"
#include "panels/PanelFixture.h"
#include "panels/blockers/CanvasBlocker.h"
#include "panels/notices/CanvasGotRewardFromAds.h"
#include "panels/prompts/CanvasAdsWarning.h"
#include "panels/prompts/CanvasGDPR.h"
#include "panels/prompts/ResetWarning.h"

namespace dusk {
namespace {

using testing::ElementsAre;

// Starts with a comma because it continues a JSON object that already has a field.
constexpr std::string_view Fading = R"(, "canvasGroup": "Root")";

using PromptsTest = PanelFixture;

TEST_F(PromptsTest, ADoublePressStartsOneAdvertAndGrantsOneReward) {
    Load<CanvasAdsWarning>(Fading);
    CanvasAdsWarning::Instance->Show(Noting("advert"));
    CanvasAdsWarning::Instance->OnClick();
    CanvasAdsWarning::Instance->OnClick();
    EXPECT_FALSE(IsShown());

    Load<CanvasGotRewardFromAds>();
    CanvasGotRewardFromAds::Instance->ShowMessage(Noting("reward"));
    CanvasGotRewardFromAds::Instance->OnClose();
    CanvasGotRewardFromAds::Instance->OnClose();
    EXPECT_FALSE(IsShown());
    EXPECT_THAT(Calls, ElementsAre("advert", "reward"));
}

TEST_F(PromptsTest, TheResetWarningFadesInAnewAndTakesOneAnswerEachTime) {
    auto& warning = Load<ResetWarning>(Fading);
    std::vector<bool> answers;
    const auto note = [&](bool answer) { answers.push_back(answer); };
    warning.Show(note);
    RunFor(1);
    warning.OnClickCancel();
    // The cancel has already answered this showing, so the OK must add nothing. The answers would
    // otherwise begin with false, true, true.
    warning.OnClickOK();

    warning.Show(note);
    RunFor(0.3f);
    // The first showing ended fully opaque. An alpha below one half after 0.3 seconds shows that
    // the second fade starts low again.
    EXPECT_LT(Find<CanvasGroup>("Root").Alpha(), 0.5f);
    RunFor(1);
    EXPECT_EQ(Find<CanvasGroup>("Root").Alpha(), 1);
    warning.OnClickOK();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(PromptsTest, TheConsentPanelStaysUpAndCanBeAcceptedAgain) {
    Load<CanvasGDPR>().Show(Noting("accepted"));
    // Hide runs the callback but leaves the panel up, so two calls give two entries in Calls.
    CanvasGDPR::Instance->Hide();
    CanvasGDPR::Instance->Hide();
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Calls.size(), 2);
}

TEST_F(PromptsTest, ATimedBlockRestartsAndItsEndLeavesAPurchaseBlocked) {
    LoadPanel(R"({"CanvasBlocker": {"white": "White", "black": "Black"}})",
              R"([{"name": "White", "components": {"Image": {}}}, {"name": "Black", "components": {"Image": {}}}])");
    SignalBus& bus = MonoDI::Instance->SignalBus();
    EXPECT_FALSE(IsShown("White") || IsShown("Black"));

    bus.Fire(CanvasBlockWaitSignal{2});
    RunFor(1);
    // The restart moves the end from second 2 to second 3: White is still up at 2.9 and gone at
    // 3.1.
    bus.Fire(CanvasBlockWaitSignal{2});
    RunFor(1.9f);
    EXPECT_TRUE(IsShown("White"));
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("White"));

    bus.Fire(CanvasBlockWaitSignal{1});
    // Black takes over from White at once. The timed block still ends at second 1, and Black must
    // outlast that until its own signal releases it.
    bus.Fire(CanvasBlackWait{true});
    EXPECT_FALSE(IsShown("White"));
    RunFor(2);
    EXPECT_TRUE(IsShown("Black"));
    bus.Fire(CanvasBlackWait{false});
    EXPECT_FALSE(IsShown("Black"));
}

} // namespace
} // namespace dusk
