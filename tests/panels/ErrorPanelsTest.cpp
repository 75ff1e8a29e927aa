/*
 * Drives the error panels through their entry points and button handlers, then checks whether
 * "Root" is active and which callbacks reached `Calls`. Another Load replaces the scene but keeps
 * what the panels remember of the run, whereas Restart begins a new run.
 */
#include "panels/Navigation.h"
#include "panels/PanelFixture.h"
#include "panels/errors/CanvasError.h"
#include "panels/errors/CanvasErrorServer.h"
#include "panels/errors/CanvasErrorUpdateByDev.h"
#include "panels/errors/CanvasLoadWarning.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// gMock verifies expectations when the mock is destroyed, so a missing call fails a test without
// any further assertion.
struct MockNavigation final : INavigation {
    MOCK_METHOD(void, ReturnToMainMenu, (), (override));
    MOCK_METHOD(void, DiscardDownloads, (), (override));
    MOCK_METHOD(void, Reload, (), (override));
};

using ErrorPanelsTest = PanelFixture;

TEST_F(ErrorPanelsTest, TheServerErrorShowsOnceARunAndLosesNoAction) {
    auto& panel = Load<CanvasErrorServer>();
    CanvasErrorServer::ShowError(Noting("upload"));
    CanvasErrorServer::ShowError(nullptr);
    // This callback reports another error while OnClose is running callbacks. `Calls` is compared
    // only after two closes, so the test does not fix which of them runs "failed again".
    CanvasErrorServer::ShowError([&] { CanvasErrorServer::ShowError(Noting("failed again")); });
    EXPECT_TRUE(IsShown());
    EXPECT_THAT(Calls, IsEmpty());

    panel.OnClose();
    panel.OnClose();
    EXPECT_THAT(Calls, ElementsAre("upload", "failed again"));
    EXPECT_FALSE(IsShown());

    Restart();
    Load<CanvasErrorServer>();
    // A null action still shows the panel, and the new run allows it to show once more.
    CanvasErrorServer::ShowError(nullptr);
    EXPECT_TRUE(IsShown());
}

TEST_F(ErrorPanelsTest, AServerErrorWithoutAPanelKeepsNobodyWaitingAndShowsInTheNextScene) {
    LoadScene("[]");
    CanvasErrorServer::ShowError(Noting("login"));
    EXPECT_THAT(Calls, ElementsAre("login"));

    auto& panel = Load<CanvasErrorServer>();
    EXPECT_TRUE(IsShown());
    panel.OnClose();
    // The list still has one "login": closing the late panel must not run an action that already
    // ran without it.
    EXPECT_THAT(Calls, ElementsAre("login"));
}

TEST_F(ErrorPanelsTest, ASceneChangeReleasesTheServerErrorsActionButQuittingDoesNot) {
    Load<CanvasErrorServer>();
    CanvasErrorServer::ShowError(Noting("upload"));
    Load<CanvasErrorServer>();
    CanvasErrorServer::ShowError(Noting("next upload"));
    // The panel has already shown in this run, so the second scene's error must not open it.
    EXPECT_FALSE(IsShown());

    Restart();
    Load<CanvasErrorServer>();
    CanvasErrorServer::ShowError(Noting("too late"));
    // Ends the run with "too late" still pending; its absence from `Calls` is the point.
    Running.reset();
    EXPECT_THAT(Calls, ElementsAre("upload", "next upload"));
}

TEST_F(ErrorPanelsTest, TheDeveloperUpdateStaysDueAcrossScenesUntilItIsAcknowledged) {
    auto& navigation = Provide<INavigation, MockNavigation>();
    CanvasErrorUpdateByDev::ForceToShow();
    Load<CanvasErrorUpdateByDev>();
    auto& panel = Load<CanvasErrorUpdateByDev>();

    EXPECT_CALL(navigation, ReturnToMainMenu);
    panel.OnPressOk();
    // The mocked navigation loads no scene, so the panel is still up after OK. The next Load shows
    // that the acknowledgement was kept.
    EXPECT_TRUE(IsShown());
    Load<CanvasErrorUpdateByDev>();
    EXPECT_FALSE(IsShown());
}

TEST_F(ErrorPanelsTest, EachScenesLoadWarningReloadsEvenIfTheCacheCannotBeDeleted) {
    auto& navigation = Provide<INavigation, MockNavigation>();
    Load<CanvasLoadWarning>();
    EXPECT_TRUE(CanvasLoadWarning::Instance());
    Load<CanvasLoadWarning>();
    // Instance must now lead to the second scene's panel, not to the one that was replaced.
    CanvasLoadWarning::Instance()->Show();
    EXPECT_TRUE(IsShown());

    const testing::InSequence inOrder;
    // The exception must not leave Close: Reload still has to follow, in this order, and one error
    // is logged.
    EXPECT_CALL(navigation, DiscardDownloads).WillOnce(testing::Throw(std::runtime_error("read-only")));
    EXPECT_CALL(navigation, Reload);
    CanvasLoadWarning::Instance()->Close();
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Logged.TakeErrors().size(), 1);
}

TEST_F(ErrorPanelsTest, TheNoInternetPanelStaysUntilThereIsANetwork) {
    Phone->Network = NetworkReachability::NotReachable;
    auto& panel = Load<CanvasError>();
    EXPECT_TRUE(IsShown());
    panel.TryAgain();
    EXPECT_TRUE(IsShown());
    // A mobile connection is enough; the panel hides on the next TryAgain.
    Phone->Network = NetworkReachability::Carrier;
    panel.TryAgain();
    EXPECT_FALSE(IsShown());
}

} // namespace
} // namespace dusk
