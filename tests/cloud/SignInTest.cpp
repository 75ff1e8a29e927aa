/*
 * Plays the Google and Facebook sign-in and the login-again panel by tapping buttons by name.
 * Record() turns each answer into a social id or "nobody" and appends it to Answers, so the tests
 * check the order and number of answers as well as their content. A login left without an answer
 * shows up as a missing entry.
 */
#include "CloudFixture.h"
#include "cloud/signin/CanvasUpdateToken.h"
#include "cloud/signin/SettingsScreen.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"
#include "sandbox/accounts/TestToken.h"

namespace dusk {
namespace {

using testing::ElementsAre;

class CountingSettings final : public Component, public ISettingsScreen {
public:
    void OnOpen() override { ++Openings; }
    int Openings = 0;
};

class SignInTest : public CloudFixture {
protected:
    /// Records whose token it was given, or "nobody".
    TokenAnswer Record() {
        return [this](bool isSignedIn, const std::string& token) {
            // A sign-in must bring a token and a refusal an empty one.
            EXPECT_EQ(isSignedIn, !token.empty());
            Answers.push_back(SocialIdOf(token).value_or("nobody"));
        };
    }

    void Tap(std::string_view button) {
        Step(2);
        // value() throws when the button has no tap point, which ends the test before a tap goes
        // astray.
        Pointer().QueueTap(FindTapPoint(Find(button)).value());
        Step(2);
        Settle();
    }

    void RenewSilently() {
        LoginWithGMail(true, Record());
        Settle();
    }

    void EnterSceneWithPanel(const std::string& name) {
        // The scene is loaded first, since the panel is put under the root of the scene that is
        // then current.
        LoadScene("[]", {name, 1});
        FindAsset<Prefab>("cloud/login-again")->Instantiate(Scenes().Root());
        Step();
    }

    static bool IsPanelShown() { return Find("CanvasUpdateToken/Root").IsActiveSelf(); }

    // Ending the run may still answer an open login, and Record() writes into Answers. Members of
    // this class are destroyed before those of the base, so Running has to go while Answers still
    // exists.
    void TearDown() override { Running.reset(); }

    std::vector<std::string> Answers;
};

TEST_F(SignInTest, GoogleRenewsTheChosenAccountUntilASignInIsCancelled) {
    RenewSilently();
    LoginWithGMail(false, Record());
    // The open sheet outlives the scene change, so Boris can still be tapped afterwards.
    LoadScene("[]");
    Tap("Boris");
    EXPECT_TRUE(PressableButtons().empty());

    LaunchOn("phone");
    RenewSilently();
    LoginWithGMail(false, Record());
    Tap("Cancel");
    RenewSilently();
    EXPECT_THAT(Answers, ElementsAre("nobody", "google-boris", "google-boris", "nobody", "nobody"));
}

TEST_F(SignInTest, ASecondSheetCancelsTheFirst) {
    LoginWithFacebook(Record());
    LoginWithGMail(false, Record());
    Tap("Clara");
    EXPECT_THAT(Answers, ElementsAre("nobody", "google-clara"));
}

TEST_F(SignInTest, TheLoginAgainPanelStaysOpenUntilThePlayerLogsIn) {
    EnterSceneWithPanel("StartUp");
    CanvasUpdateToken::Instance->ShowLoginAgain(Record());
    Tap("Login");
    Tap("Cancel");
    EXPECT_TRUE(IsPanelShown());
    EXPECT_TRUE(Answers.empty());

    Tap("Login");
    Tap("Ada");
    EXPECT_FALSE(IsPanelShown());
    EXPECT_THAT(Answers, ElementsAre("facebook-ada"));
}

TEST_F(SignInTest, NoLoginIsLeftWaitingForThePanel) {
    EnterSceneWithPanel("StartUp");
    CanvasUpdateToken::Instance->ShowLoginAgain(Record());
    // A second request answers the first with "nobody" and takes its place; "Later" and a scene
    // change answer the remaining two likewise.
    CanvasUpdateToken::Instance->ShowLoginAgain(Record());
    EXPECT_EQ(Answers.size(), 1);
    Tap("Later");
    EXPECT_EQ(Answers.size(), 2);
    CanvasUpdateToken::Instance->ShowLoginAgain(Record());
    LoadScene("[]");
    EXPECT_THAT(Answers, ElementsAre("nobody", "nobody", "nobody"));
}

TEST_F(SignInTest, AfterADeletedAccountTheFirstMainMenuLeadsToTheSettings) {
    *CanvasUpdateToken::NeedToShowFullLoginOnStart = true;
    EnterSceneWithPanel("Story1");
    // A scene other than the main menu leaves the request pending, so the panel still appears in
    // the next one.
    EXPECT_FALSE(IsPanelShown());

    EnterSceneWithPanel("MainMenu");
    const auto& settings = Scenes().Root().AddChild("Settings").AddComponent<CountingSettings>();
    Tap("Login");
    EXPECT_EQ(settings.Openings, 1);
    EXPECT_TRUE(PressableButtons().empty());

    // A login from the settings that then asks for a fresh token gets one.
    CanvasUpdateToken::Instance->ShowLoginAgain(Record());
    Tap("Login");
    Tap("Ada");
    EXPECT_EQ(settings.Openings, 1);
    EXPECT_THAT(Answers, ElementsAre("facebook-ada"));

    // The first main menu used the request up, so a second visit shows nothing.
    EnterSceneWithPanel("MainMenu");
    EXPECT_FALSE(IsPanelShown());
}

} // namespace
} // namespace dusk
