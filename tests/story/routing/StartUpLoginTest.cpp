#include "story/routing/StartUpLogin.h"

#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "cloud/signin/CanvasUpdateToken.h"
#include "engine/core/GameTime.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/accounts/TestGoogleSignIn.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/servers/Addresses.h"
#include "sandbox/servers/LocalSaveService.h"
#include "sandbox/servers/LocalServices.h"
#include "support/RoutingFixture.h"
#include "support/TestServer.h"

namespace dusk {
namespace {

using LoginProvider = UserData::LoginProvider;

class StartUpLoginTest : public RoutingFixture {
protected:
    StartUpLoginTest() { LaunchToFirstChoice(); }

    void RelaunchAs(LoginProvider kind, std::string token, std::string userId = {}) {
        DataBaseProxy::SetSavedUser({.UserId = std::move(userId), .LoginType = kind, .Token = std::move(token)});
        Launch();
    }

    void RelaunchWithTheServiceDown() {
        RelaunchAs(LoginProvider::Facebook, IssueTestToken("facebook", "ada"));
        Service<LocalServices>().Down.SaveService = true;
    }

    void UntilFailures(int count) {
        Until([&] { return Failures() >= count; }, "failed logins");
    }

    int Failures() const { return Logged.Count("Try again: "); }
};

TEST_F(StartUpLoginTest, TheEleventhPacedFailureShowsThePanelWhichLeadsToLocalPlay) {
    RelaunchWithTheServiceDown();
    UntilFailures(10);
    EXPECT_GE(Time().Elapsed(), 9 * StartUpLogin::RetrySeconds);
    EXPECT_FALSE(IsShown("CloseServerError"));

    Until("CloseServerError");
    Wait(3);
    EXPECT_EQ(Failures(), 10);
    EXPECT_THAT(Logged.TakeErrors(), testing::Contains("Tried 10 times, give server error popup"));
    Tap("CloseServerError");
    UntilScene(SceneName::MainMenu);
    EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(DataBaseProxy::SavedUser().LoginType, LoginProvider::Facebook);
}

TEST_F(StartUpLoginTest, FailuresWithoutANetworkAreNotCountedAndALaterAttemptLogsIn) {
    RelaunchWithTheServiceDown();
    UntilFailures(1);
    Phone->Network = NetworkReachability::NotReachable;
    Wait(15 * StartUpLogin::RetrySeconds);
    EXPECT_EQ(Failures(), 1);
    EXPECT_FALSE(IsShown("CloseServerError"));

    Phone->Network = NetworkReachability::LocalArea;
    Service<LocalServices>().Down.SaveService = false;
    UntilScene(SceneName::SelectStory);
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    Logged.TakeErrors();
}

// The patience counts from the first attempt, offline time too, and is found out at the first failure with a network.
TEST_F(StartUpLoginTest, PatienceSpentOfflineEndsTheAttemptsAtTheFirstFailureOnceTheNetworkIsBack) {
    RelaunchWithTheServiceDown();
    UntilFailures(1);
    Phone->Network = NetworkReachability::NotReachable;
    Wait(StartUpLogin::PatienceSeconds + 10);
    EXPECT_FALSE(IsShown("CloseServerError"));

    Phone->Network = NetworkReachability::LocalArea;
    const double back = Time().Elapsed();
    Until("CloseServerError");
    EXPECT_LE(Time().Elapsed() - back, 3 * StartUpLogin::RetrySeconds);
    EXPECT_EQ(Failures(), 1);
    EXPECT_THAT(Logged.TakeErrors(), testing::Contains("Tried for 30 s, give server error popup"));
}

TEST_F(StartUpLoginTest, ANewerRequestEndsTheRetries) {
    RelaunchWithTheServiceDown();
    UntilFailures(1);
    SceneTransition::LoadStory(Story("Fourth"));
    TapWhenReady("NextLook");
    Wait(3 * StartUpLogin::RetrySeconds);
    EXPECT_EQ(Failures(), 1);
    EXPECT_TRUE(IsShown("\"Mira with a crown of curls\""));
    Logged.TakeErrors();
}

TEST_F(StartUpLoginTest, AGoogleLoginIsRenewedOrElseGivesLocalPlayForThisRun) {
    RelaunchAs(LoginProvider::Google, "expired");
    UntilScene(SceneName::SelectStory);
    EXPECT_THAT(Logged.TakeErrors(), testing::Contains("Something went wrong with login"));
    EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());

    WriteFileAtomically(Data.Path() / "test-google-account", "clara");
    Launch();
    UntilScene(SceneName::SelectStory);
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(SocialIdOf(DataBaseProxy::SavedUser().Token), "google-clara");
}

TEST_F(StartUpLoginTest, ADeletedAccountOpensTheMenuWithTheOfferToSignInAgain) {
    RelaunchAs(LoginProvider::Facebook, IssueTestToken("facebook", "ada"), "404");
    UntilScene(SceneName::MainMenu);
    Until("\"Sign in again\"");
    EXPECT_EQ(DataBaseProxy::SavedUser().LoginType, LoginProvider::None);
}

/// Against a save service whose accounts are not linked to a social id.
class UnlinkedAccountTest : public StartUpLoginTest {
protected:
    UnlinkedAccountTest() : Saves(Data / "accounts.db", TestServer::ServiceSecret, *Clock) {
        Server.Handle(SaveServicePath, [this](const ServerRequest& request) {
            const std::string path(request.PathAfter(SaveServicePath).value());
            ServerAnswer answer = Saves.Answer(request, path);
            if (path.starts_with("find-user/") && answer.Status == ServerAnswer::Ok) {
                Json account = ParseJson(answer.Body);
                account.erase("social_id");
                answer.Body = DumpJson(account);
            }
            return answer;
        });
        Settings = Server.Settings();
    }
    ~UnlinkedAccountTest() override { Quit(); }

    /// Starts the game when the player is due to be asked for a fresh token, and leaves the panel open for longer than
    /// the login's patience.
    void LeaveTheLoginAgainPanelWaiting() {
        RelaunchAs(LoginProvider::Facebook, IssueTestToken("facebook", "ada"));
        UntilScene(SceneName::SelectStory);
        Clock->Advance(std::chrono::days(6));
        Launch();
        Until("Later");
        Wait(2 * StartUpLogin::PatienceSeconds);
    }

    LocalSaveService Saves;
    TestServer Server;
};

TEST_F(UnlinkedAccountTest, TheStartWaitsAtTheLoginAgainPanelAndGoesOnAfterEitherAnswer) {
    RelaunchAs(LoginProvider::Facebook, IssueTestToken("facebook", "ada"));
    UntilScene(SceneName::SelectStory);

    for (const auto& [taps, renewals] :
         {std::pair<std::vector<std::string>, int>{{"Later"}, 0}, {{"Login", "Cancel", "Login", "Ada"}, 1}}) {
        Clock->Advance(std::chrono::days(6));
        Launch();
        for (const std::string& button : taps) {
            TapWhenReady(button);
        }
        UntilScene(SceneName::SelectStory);
        EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
        EXPECT_EQ(Server.Requests("update-user-socials/").size(), renewals);
    }
}

TEST_F(UnlinkedAccountTest, TheTimeThatTheLoginAgainPanelWaitsForThePlayerDoesNotCountAsTrying) {
    LeaveTheLoginAgainPanelWaiting();
    EXPECT_FALSE(IsShown("CloseServerError"));
    TapWhenReady("Later");
    UntilScene(SceneName::SelectStory);
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_FALSE(IsShown("CloseServerError"));
}

// Once the panel has closed, the time it waited still does not count: a login that then needs a few more attempts
// gets them.
TEST_F(UnlinkedAccountTest, ThePanelsWaitingIsNotCountedOnceItHasClosed) {
    LeaveTheLoginAgainPanelWaiting();
    const int failing = 3;
    Server.Handle("update-or-create-user/",
                  [this, left = std::make_shared<std::atomic<int>>(failing)](const ServerRequest& request) {
                      return left->fetch_sub(1) > 0 ? ServerAnswer{503}
                                                    : Saves.Answer(request, request.PathAfter(SaveServicePath).value());
                  });
    TapWhenReady("Later");
    UntilScene(SceneName::SelectStory);
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_FALSE(IsShown("CloseServerError"));
    EXPECT_EQ(Logged.Count("Try again: "), failing);
    Logged.TakeErrors();
}

/// Against a save service that never finishes an answer.
class HungServiceTest : public StartUpLoginTest {
protected:
    HungServiceTest() {
        Server.On(SaveServicePath, {Server.Stalled(R"({"id":)")});
        Settings = Server.Settings();
        WorkPatience = std::chrono::duration<float>(FrameSeconds);
    }
    ~HungServiceTest() override { Quit(); }

    TestServer Server;
};

TEST_F(HungServiceTest, ThePanelComesAfterThirtySecondsOfTryingAndTheLateAnswerChangesNothing) {
    RelaunchAs(LoginProvider::Facebook, IssueTestToken("facebook", "ada"), "facebook-ada");
    Until("CloseServerError");
    EXPECT_GE(Time().Elapsed(), StartUpLogin::PatienceSeconds);
    EXPECT_LE(Time().Elapsed(), StartUpLogin::PatienceSeconds + 3);
    EXPECT_THAT(Logged.TakeErrors(), testing::Contains("Tried for 30 s, give server error popup"));

    Tap("CloseServerError");
    UntilScene(SceneName::MainMenu);
    EXPECT_TRUE(DataBaseProxy::Instance().Backend());
    Server.Resume();
    Wait(2);
    EXPECT_EQ(ActiveScene(), SceneName::MainMenu);
    Logged.TakeErrors();
}

/// Against the real save service, whose answers to lookups may be held back.
class LateAnswerTest : public StartUpLoginTest {
protected:
    static constexpr const char* LookupPath = "find-user/";

    LateAnswerTest() {
        Answer();
        Settings = Server.Settings();
        WorkPatience = std::chrono::duration<float>(FrameSeconds);
    }
    /// The game quits while the service that answers it is still there.
    ~LateAnswerTest() override { Quit(); }

    void Answer() {
        Server.Handle(SaveServicePath, [this](const ServerRequest& request) {
            return Saves.Answer(request, request.PathAfter(SaveServicePath).value());
        });
    }
    void HoldBackLookups() {
        Server.Handle(LookupPath, [this](const ServerRequest& request) {
            return Server.Stalled(Saves.Answer(request, request.PathAfter(SaveServicePath).value()).Body);
        });
    }
    static int Gems() { return DataBaseProxy::Instance().GetInt(SaveKeys::HardCurrency, -1); }

    TempFolder Shared;
    LocalSaveService Saves{Shared / "accounts.db", TestServer::ServiceSecret, *Clock};
    /// Last, so that its threads have stopped before the service that they ask is gone.
    TestServer Server;
};

TEST_F(LateAnswerTest, ALoginThatSucceedsAfterThePlayerWasSentOnLeavesTheirPlayForTheNext) {
    RelaunchAs(LoginProvider::Facebook, IssueTestToken("facebook", "ada"));
    UntilScene(SceneName::SelectStory);
    ASSERT_TRUE(DataBaseProxy::Instance().IsLogin());
    DataBaseProxy::Instance().SetInt(SaveKeys::HardCurrency, 40);
    DataBaseProxy::Instance().Save(nullptr);
    Wait(1);
    Quit();

    HoldBackLookups();
    Launch();
    Until("CloseServerError");
    Logged.TakeErrors();
    Tap("CloseServerError");
    UntilScene(SceneName::MainMenu);
    EXPECT_EQ(Gems(), 40) << "the player goes on from their own copy, not from the local progress";
    DataBaseProxy::Instance().SetInt(SaveKeys::HardCurrency, 41);
    DataBaseProxy::Instance().SaveLocal();

    Answer();
    Server.Resume();
    Wait(3);
    EXPECT_EQ(Gems(), 41);
    EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(KestalSaveServiceWeb2::GetPrefsSaves().value().IntData.at(SaveKeys::HardCurrency), 41);
    Logged.TakeErrors();

    Quit();
    Launch();
    Until([] { return DataBaseProxy::Instance().IsLogin() && DataBaseProxy::Instance().Backend(); }, "the login");
    EXPECT_EQ(Gems(), 41);
}

/// The test accounts' Google sign-in, whose silent renewals answer only when the test lets them.
class HeldGoogleSignIn final : public IGoogleSignIn {
public:
    explicit HeldGoogleSignIn(std::filesystem::path accountFile) : _signIn(std::move(accountFile)) {}

    void RequestIdTokenFor(const std::string& webClientId) override { _signIn.RequestIdTokenFor(webClientId); }
    void SignIn(Completion onFinished) override { _signIn.SignIn(std::move(onFinished)); }
    void SignInSilently(Completion onFinished) override { _held.push_back(std::move(onFinished)); }
    void SignOut() override { _signIn.SignOut(); }

    std::size_t Holding() const { return _held.size(); }
    bool IsHolding() const { return !_held.empty(); }
    /// Lets every held renewal answer as the test accounts' sign-in does.
    void Answer() {
        for (Completion& held : std::exchange(_held, {})) {
            _signIn.SignInSilently(std::move(held));
        }
    }
    /// Lets the oldest held renewal answer.
    void AnswerFirst() {
        _signIn.SignInSilently(std::move(_held.front()));
        _held.erase(_held.begin());
    }
    /// Makes every held renewal fail, as one that the network let down.
    void Fail() {
        for (Completion& held : std::exchange(_held, {})) {
            held({SignInOutcome::Failed});
        }
    }

private:
    TestGoogleSignIn _signIn;
    std::vector<Completion> _held;
};

/// A player signed in with Google, whose silent renewal at the next start answers only after the cut-off.
class LateGoogleSignInTest : public StartUpLoginTest {
protected:
    static constexpr int PlayedGems = 66;

    LateGoogleSignInTest() {
        WriteFileAtomically(AccountFile, "clara");
        RelaunchAs(LoginProvider::Google, "expired");
        UntilScene(SceneName::SelectStory);
        EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
        DataBaseProxy::Instance().SetInt(SaveKeys::HardCurrency, 55);
        DataBaseProxy::Instance().SaveLocal();
        Quit();
    }

    /// Starts the game, and goes on past the cut-off to the menu, where the player changes their gems.
    HeldGoogleSignIn& LaunchUntilSentOn() {
        Launch();
        auto& signIn = Provide<IGoogleSignIn, HeldGoogleSignIn>(AccountFile);
        Until([&] { return signIn.IsHolding(); }, "the silent sign-in");
        TapWhenReady("CloseServerError");
        UntilScene(SceneName::MainMenu);
        Logged.TakeErrors();
        EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
        EXPECT_EQ(DataBaseProxy::Instance().GetInt(SaveKeys::HardCurrency, 0), 55) << "the player's own copy";
        DataBaseProxy::Instance().SetInt(SaveKeys::HardCurrency, PlayedGems);
        return signIn;
    }

    const std::filesystem::path AccountFile = Data / "test-google-account";
};

TEST_F(LateGoogleSignInTest, ItsAnswerStartsNoLoginAndLeavesTheBackendAlone) {
    HeldGoogleSignIn& signIn = LaunchUntilSentOn();
    const std::shared_ptr<IDataBaseSavable> backend = DataBaseProxy::Instance().Backend();
    signIn.Answer();
    Wait(3);
    EXPECT_EQ(ActiveScene(), SceneName::MainMenu);
    EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(DataBaseProxy::Instance().Backend(), backend);
    EXPECT_EQ(DataBaseProxy::Instance().GetInt(SaveKeys::HardCurrency, 0), PlayedGems);
}

TEST_F(LateGoogleSignInTest, ItsAnswerDoesNotTakeAPlayerWhoSignedInFromTheSettingsOutOfTheirStory) {
    HeldGoogleSignIn& signIn = LaunchUntilSentOn();
    for (const char* button : {"OpenSettings", "SignInGoogle", "Clara"}) {
        TapWhenReady(button);
    }
    Until([] { return DataBaseProxy::Instance().IsLogin(); }, "the sign-in");
    UntilScene(SceneName::MainMenu);
    SceneTransition::LoadStory(Story("Second"));
    const std::string story = "Story2";
    UntilScene(story);
    DataBaseProxy::Instance().SetInt(SaveKeys::HardCurrency, PlayedGems + 1);

    std::vector<std::string> passed;
    AfterFrame = [&] {
        if (passed.empty() || passed.back() != ActiveScene()) {
            passed.push_back(ActiveScene());
        }
    };
    signIn.Answer();
    Wait(3);
    AfterFrame = nullptr;
    EXPECT_THAT(passed, testing::ElementsAre(story));
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(DataBaseProxy::Instance().GetInt(SaveKeys::HardCurrency, 0), PlayedGems + 1);
    Logged.TakeErrors();
}

// With their own copy on the device, the player's saves go there and reach the account at the next sign-in. Without a
// readable one (here the copy is another account's), they go into the local progress, which no sign-in uploads.
TEST_F(LateGoogleSignInTest, ASignInThatCannotBeRenewedIsToldOnceAndTruly) {
    struct Case {
        std::string UserId;
        const char* Close;
        const char* Words;
        bool IsOnOwnCopy;
    };
    const Case cases[] = {
        {"google-clara", "CloseSignInNotRenewed", "\"reaches your account at the next sign-in\"", true},
        {"google-someone-else", "CloseSignInNotRenewedLocal", "\"Your account's progress stays as it was\"", false},
    };
    std::filesystem::remove(AccountFile);
    Launch();
    for (const Case& row : cases) {
        RelaunchAs(LoginProvider::Google, "expired", row.UserId);
        Until(row.Close);
        EXPECT_TRUE(IsShown(row.Words)) << row.Close;
        Wait(10);
        EXPECT_FALSE(IsShown("CloseServerError")) << row.Close;
        Tap(row.Close);
        Wait(5);
        for (const char* close : {"CloseSignInNotRenewed", "CloseSignInNotRenewedLocal", "CloseServerError"}) {
            EXPECT_FALSE(IsShown(close)) << row.Close;
        }
        EXPECT_EQ(DataBaseProxy::Instance().GetInt(SaveKeys::HardCurrency, 0) == 55, row.IsOnOwnCopy) << row.Close;
        EXPECT_EQ(DataBaseProxy::Instance().DeviceCopyOwner().empty(), !row.IsOnOwnCopy) << row.Close;
        Logged.TakeErrors();
    }
}

// The renewal fails only after the player was sent on and has signed in from the settings. That answer tells them
// nothing, and signs nobody out, so the next start renews the sign-in that they made.
TEST_F(LateGoogleSignInTest, ALateFailureTellsNothingAndSignsNobodyOut) {
    HeldGoogleSignIn& signIn = LaunchUntilSentOn();
    for (const char* button : {"OpenSettings", "SignInGoogle", "Clara"}) {
        TapWhenReady(button);
    }
    Until([] { return DataBaseProxy::Instance().IsLogin() && DataBaseProxy::Instance().Backend(); }, "the sign-in");
    signIn.Fail();
    Wait(3);
    EXPECT_FALSE(IsShown("CloseSignInNotRenewed"));
    EXPECT_FALSE(IsShown("CloseSignInNotRenewedLocal"));
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_TRUE(std::filesystem::exists(AccountFile));
    Logged.TakeErrors();

    Quit();
    Launch();
    Until([] { return DataBaseProxy::Instance().IsLogin() && DataBaseProxy::Instance().Backend(); }, "the next start");
    EXPECT_FALSE(IsShown("CloseSignInNotRenewed"));
}

// The player is sent on, and a control of the loading scene starts the login anew. The first run's renewal then
// answers: it belongs to a run that is over, and only the second run's answer signs the player in.
TEST_F(LateGoogleSignInTest, AnEarlierRunsAnswerDoesNotActInALaterRun) {
    HeldGoogleSignIn& signIn = LaunchUntilSentOn();
    SceneTransition::StartUp();
    Until([&] { return signIn.Holding() == 2; }, "the second run's renewal");
    signIn.AnswerFirst();
    Wait(3);
    EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(ActiveScene(), SceneName::MainMenu);

    signIn.Answer();
    Until([] { return DataBaseProxy::Instance().IsLogin() && DataBaseProxy::Instance().Backend(); }, "the login");
    Logged.TakeErrors();
}

/// Cloud logins that end only when the test says, and as it says, even after the player has gone on without them.
class HeldCloudSaves final : public ICloudSaves {
public:
    class HeldLogin final : public ICloudBackend {
    public:
        std::string GetUserId() const override { return "facebook-ada"; }
        void SetInt(const std::string& id, int value) override { _values[id] = value; }
        int GetInt(const std::string& id, int defaultValue) const override {
            return _values.contains(id) ? _values.at(id) : defaultValue;
        }
        void SetString(const std::string& /*id*/, const std::string& /*value*/) override {}
        std::string GetString(const std::string& /*id*/, const std::string& defaultValue) const override {
            return defaultValue;
        }
        void SetBool(const std::string& /*id*/, bool /*value*/) override {}
        bool GetBool(const std::string& /*id*/, bool defaultValue) const override { return defaultValue; }
        void Save(SaveCallback callBack) override { CallIfSet(callBack, ISaveResult{.IsSuccess = true}); }
        void SaveLocal() override {}
        void CheckIfUserExists(const std::string& /*id*/, std::function<void(bool)> callBack) override {
            callBack(true);
        }
        void Close() override {}

        void Login(std::shared_ptr<UserData> /*user*/, ConfirmLogin /*confirm*/, RenewToken /*needUpdateToken*/,
                   std::function<void(const CallbackLoginData&)> onFinish) override {
            _onFinish = std::move(onFinish);
        }
        bool HasSave() const override { return true; }
        void Abandon() override {}
        bool HasWrittenMirror() const override { return false; }

        /// Ends the login with this report, whether or not it was abandoned.
        void Finish(const CallbackLoginData& report) { std::exchange(_onFinish, nullptr)(report); }

    private:
        std::map<std::string, int> _values;
        std::function<void(const CallbackLoginData&)> _onFinish;
    };

    std::shared_ptr<ICloudBackend> CreateBackend() override {
        return Logins.emplace_back(std::make_shared<HeldLogin>());
    }
    std::map<std::string, std::string> MirroredStrings() const override { return {}; }
    std::shared_ptr<IDataBaseSavable> KeptOnDevice(const std::string& /*userId*/) override { return nullptr; }

    std::vector<std::shared_ptr<HeldLogin>> Logins;
};

/// A signed-in player whose login at start is still under way when the player is sent on.
class HeldLoginTest : public StartUpLoginTest {
protected:
    HeldCloudSaves& LaunchUntilSentOn() {
        DataBaseProxy::SetSavedUser({.UserId = "facebook-ada",
                                     .LoginType = LoginProvider::Facebook,
                                     .Token = IssueTestToken("facebook", "ada")});
        Launch();
        auto& cloud = Provide<ICloudSaves, HeldCloudSaves>();
        TapWhenReady("CloseServerError");
        UntilScene(SceneName::MainMenu);
        Logged.TakeErrors();
        return cloud;
    }
};

// Whatever the abandoned login reports at last, it changes nothing: no scene is loaded, the backend stays the one the
// player went on with, and no attempt follows.
TEST_F(HeldLoginTest, WhatALoginReportsAfterThePlayerWasSentOnChangesNothing) {
    const CallbackLoginData reports[] = {{.Success = true}, {.UserWasDeleted = true}, {}};
    for (const CallbackLoginData& report : reports) {
        HeldCloudSaves& cloud = LaunchUntilSentOn();
        ASSERT_EQ(cloud.Logins.size(), 1);
        const std::shared_ptr<IDataBaseSavable> backend = DataBaseProxy::Instance().Backend();
        std::vector<std::string> passed;
        AfterFrame = [&] {
            if (passed.empty() || passed.back() != ActiveScene()) {
                passed.push_back(ActiveScene());
            }
        };
        cloud.Logins.front()->Finish(report);
        Wait(3);
        AfterFrame = nullptr;
        EXPECT_THAT(passed, testing::ElementsAre(SceneName::MainMenu)) << report.Success << report.UserWasDeleted;
        EXPECT_EQ(DataBaseProxy::Instance().Backend(), backend) << report.Success << report.UserWasDeleted;
        EXPECT_FALSE(DataBaseProxy::Instance().IsLogin()) << report.Success << report.UserWasDeleted;
        EXPECT_FALSE(*CanvasUpdateToken::NeedToShowFullLoginOnStart) << report.Success << report.UserWasDeleted;
        EXPECT_EQ(cloud.Logins.size(), 1) << report.Success << report.UserWasDeleted;
        Logged.TakeErrors();
    }
}

// The settings then say what a sign-in does for this player: onto their own copy it sends that copy to the account,
// while on the local progress it goes on from the account's save.
TEST_F(LateGoogleSignInTest, AfterASignInThatCannotBeRenewedTheSettingsSayWhatASignInDoes) {
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"google-clara", "CloseSignInNotRenewed",
         "\"Sign in again to the same account to send it there, unless another device\""},
        {"google-someone-else", "CloseSignInNotRenewedLocal",
         "\"If the account already has a save, the game goes on from that save instead\""},
    };
    std::filesystem::remove(AccountFile);
    Launch();
    for (const auto& [userId, close, words] : cases) {
        RelaunchAs(LoginProvider::Google, "expired", userId);
        UntilScene(SceneName::SelectStory);
        Scenes().Load(SceneName::MainMenu);
        UntilScene(SceneName::MainMenu);
        TapWhenReady(close);
        TapWhenReady("OpenSettings");
        Until(words);
        EXPECT_FALSE(IsShown("SignInText") && IsShown("SignInAgainText")) << userId;
        Logged.TakeErrors();
    }
}

} // namespace
} // namespace dusk
