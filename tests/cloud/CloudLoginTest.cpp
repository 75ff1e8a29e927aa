#include "CloudFixture.h"
#include "cloud/client/KestalWebServiceRequest.h"
#include "engine/core/DateTimeText.h"
#include "engine/core/PeerText.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "panels/errors/CanvasErrorServer.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/accounts/TestToken.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace dusk {
namespace {

using namespace std::chrono_literals;
using Backend = KestalSaveServiceWeb2;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CloudLoginTest : public CloudFixture {
protected:
    void PlayLocally(int gems) {
        ASSERT_EQ(LogIn({}), LoginEnd::LoggedIn);
        SetGems(gems);
    }
    int StoredGems() { return StoredSave().IntData[SaveKeys::HardCurrency]; }

    /// Leaves the player on `phone` playing on from their copy with 11 gems, after a failed login at start, while the
    /// account holds the 20 gems that the tablet uploaded since. The scene saves as the game's scenes do, and shows
    /// the server-error panel, on which a login whose last upload failed waits.
    void PlayOnAnOlderCopy(const std::string& phone) {
        LaunchOn(phone);
        SignInWithGems(10);
        Clock->Advance(1min);
        LaunchOn("tablet");
        SignInWithGems(20);

        Clock->Advance(1min);
        LaunchOn(phone);
        LoadScene(R"([
            {"name": "Services", "components": {"MonoDI": {}, "WaitRoutineSystem": {}, "DataHandler": {}}},
            {"name": "Error", "components": {"CanvasErrorServer": {"root": "Root"}}, "children": [{"name": "Root"}]}])",
                  {"StartUp", 0});
        Server.On(LookupPath, {{503}});
        ASSERT_EQ(LogIn(DataBaseProxy::SavedUser()), LoginEnd::Failed);
        ASSERT_EQ(Gems(), 10);
        SetGems(11);
        Heal();
    }

    /// Starts the retry of the saved login that a failed one is followed by; `confirm` answers for the account.
    std::optional<bool>& RetryLogin(ConfirmLogin confirm) {
        _loginEnd.reset();
        DataBaseProxy::Instance().ClearLoginFroRetry();
        DataBaseProxy::Instance().Login(DataBaseProxy::SavedUser(), std::move(confirm), nullptr, nullptr,
                                        [this](bool isSuccess) { _loginEnd = isSuccess; });
        return _loginEnd;
    }

    static int MirroredGems() { return Backend::GetPrefsSaves().value().IntData.at(SaveKeys::HardCurrency); }

    /// Makes both copies look like those of a game from before uploads were numbered.
    void ForgetUploadNumbers() {
        UserDataInfoWeb mirror = Backend::GetPrefsSaves().value();
        mirror.IntData.erase(SaveKeys::UploadNumber);
        Prefs().SetString(Backend::SaveId, ToJsonText(mirror));
        SetStoredUploadNumber(nullptr);
    }
    /// Writes the number into the account's copy as another client of the service might; null removes it.
    void SetStoredUploadNumber(const Json& number) {
        Json save = ToJson(StoredSave());
        if (number.is_null()) {
            save["IntData"].erase(SaveKeys::UploadNumber);
        } else {
            save["IntData"][SaveKeys::UploadNumber] = number;
        }
        Accounts().Execute("UPDATE accounts SET user_data = ?", DumpJson(save));
    }

    /// Writes a whole number into the account's copy as its text stands, as another client of the service might:
    /// the text need not be one that a double or an int can hold.
    void SetStoredNumber(const std::string& key, const std::string& number) {
        Json save = ToJson(StoredSave());
        save["IntData"][key] = "@";
        std::string text = DumpJson(save);
        text.replace(text.find(R"("@")"), 3, number);
        Accounts().Execute("UPDATE accounts SET user_data = ?", text);
    }

    /// What the device keeps of the cloud save and the login.
    static std::vector<std::string> StoredOnDevice() {
        std::vector<std::string> stored;
        for (const char* key : {SaveKeys::CloudMirror, SaveKeys::CloudStamp, SaveKeys::IsUploadUnconfirmed,
                                SaveKeys::LastRelinkAsk, SaveKeys::UnclearedDeveloperUpdate, SaveKeys::SavedLogin}) {
            stored.push_back(fmt::format("{}: {} {}", key, Prefs().GetString(key), Prefs().GetInt(key)));
        }
        return stored;
    }

    /// Makes the service's accounts look like old ones that are not linked to a social id.
    void HideSocialIds() {
        Server.Handle(LookupPath, [this](const ServerRequest& request) {
            Json account = ParseJson(AskService(request).Body);
            account.erase("social_id");
            return ServerAnswer{.Body = DumpJson(account)};
        });
    }

private:
    std::optional<bool> _loginEnd;
};

TEST_F(CloudLoginTest, ProgressFollowsThePlayerFromDeviceToDevice) {
    PlayLocally(10);
    ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    EXPECT_EQ(DataBaseProxy::Instance().GetUserID(), "facebook-ada");
    EXPECT_EQ(StoredGems(), 10);

    Clock->Advance(1min);
    LaunchOn("tablet");
    PlayLocally(500);
    ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 10);
    SetGems(20);
    EXPECT_TRUE(Upload().IsSuccess);

    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 20);
    EXPECT_TRUE(Upload().IsSuccess);

    Running.reset();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data.Path())) {
        EXPECT_FALSE(entry.is_regular_file() && ReadFile(entry).find(Ada.Token) != Bytes::npos) << entry;
    }
}

TEST_F(CloudLoginTest, TheServersCopyWinsOnlyWhenItIsOverTwoSecondsNewer) {
    for (const auto& [lead, expected] : {std::pair{2000ms, 11}, {2500ms, 10}}) {
        LaunchOn(std::to_string(expected));
        SignInWithGems(10);
        SetGems(11);
        Accounts().Execute("UPDATE accounts SET updated_at = ?, current_device_id = 'tablet'",
                           ToRoundTripText(Backend::LastUpdate() + lead));

        ASSERT_EQ(Resume(Phone->Id), LoginEnd::LoggedIn);
        EXPECT_EQ(Gems(), expected);
        EXPECT_EQ(StoredGems(), expected);
    }
}

TEST_F(CloudLoginTest, AnUploadWhoseAnswerWasLostBeatsTheMirrorOnlyIfAnotherDeviceHasWrittenSince) {
    const auto playOnAfterALostAnswer = [this](int gems) {
        Clock->Advance(1min);
        Server.Handle(UploadPath,
                      [this](const ServerRequest& request) { return TestServer::Cut(AskService(request).Body); });
        EXPECT_FALSE(Upload().IsSuccess);
        SetGems(gems);
        Heal();
    };
    SignInWithGems(10);
    playOnAfterALostAnswer(11);
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 11);

    playOnAfterALostAnswer(12);
    LaunchOn("tablet");
    SignInWithGems(20);
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 20);
}

TEST_F(CloudLoginTest, WithoutAMirrorOfItsOwnALoginTakesTheServersCopy) {
    SignInWithGems(10);
    for (const char* mirror :
         {"", "null", "{}", R"({"IntData":)", R"({"_id":"google-boris","IntData":{"HardCurrency":1}})"}) {
        Prefs().SetString(Backend::SaveId, mirror);
        ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn) << mirror;
        EXPECT_EQ(Gems(), 10) << mirror;
        EXPECT_EQ(StoredGems(), 10) << mirror;
    }
    EXPECT_EQ(Logged.Count(Backend::SaveId), 1);
}

TEST_F(CloudLoginTest, AKeyForgedInTheAccountsSaveStaysOneEscapedLine) {
    SignInWithGems(10);
    const std::size_t floodBytes = 200'000;
    Accounts().Execute(
        "UPDATE accounts SET user_data = ?",
        DumpJson({{"IntData", {{std::string(LogCapture::Forgery) + std::string(floodBytes, 'k'), "many"}}}}));

    LaunchOn("tablet");
    EXPECT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    EXPECT_THAT(Logged.Lines("The save's int"),
                ElementsAre(AllOf(HasSubstr("\"" + std::string(LogCapture::EscapedForgery)), HasSubstr(" more bytes"),
                                  HasSubstr("counts as absent"))));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(CloudLoginTest, AnEmptyServerCopyNeverReplacesTheMirror) {
    SignInWithGems(10);
    Accounts().Execute("UPDATE accounts SET user_data = '{}', updated_at = ?", ToRoundTripText(Now() + 1h));
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 10);
}

TEST_F(CloudLoginTest, AnInterruptedFirstLoginStillMovesTheProgressNextTime) {
    PlayLocally(10);
    Server.Handle(UploadPath,
                  [this](const ServerRequest& request) { return TestServer::Cut(AskService(request).Body); });
    ASSERT_EQ(LogIn(Ada), LoginEnd::Failed);
    ASSERT_EQ(StoredSave()._id, "");

    Heal();
    ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(StoredGems(), 10);
}

TEST_F(CloudLoginTest, AFailedFirstLoginLeavesLocalPlayAsItWas) {
    PlayLocally(10);
    const std::pair<const char*, ServerAnswer> troubles[] = {
        {SocialIdPath, {403}},
        {LookupPath, {500}},
        {UploadPath, {500}},
        {UploadPath, {409}},
        {UploadPath, {.Body = R"({"current_device_id":"phone"})"}},
    };
    for (const auto& [path, answer] : troubles) {
        Heal();
        Server.On(path, {answer});
        EXPECT_EQ(LogIn(Ada), LoginEnd::Failed) << path << answer.Status;
        EXPECT_EQ(Gems(), 10);
        EXPECT_EQ(DataBaseProxy::SavedUser().LoginType, UserData::LoginProvider::None);
    }
}

TEST_F(CloudLoginTest, AFailedLoginAtStartKeepsTheUnsentProgressForTheNext) {
    SignInWithGems(10);
    SetGems(11);
    for (const char* path : {LookupPath, UploadPath}) {
        Server.On(path, {{503}});
        EXPECT_EQ(Resume("phone"), LoginEnd::Failed) << path;
        Heal();
    }
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(StoredGems(), 11);
}

// The login puts the account's newer copy in the mirror and then fails, so the player goes on from that copy.
TEST_F(CloudLoginTest, PlayOnTheAccountsCopyAfterALoginFailedAtItsLastStepReachesTheAccount) {
    const auto cut = [this](const ServerRequest& request) { return TestServer::Cut(AskService(request).Body); };
    const std::pair<const char*, std::function<ServerAnswer(const ServerRequest&)>> troubles[] = {
        {UploadPath, [](const ServerRequest&) { return ServerAnswer{500}; }},
        {UploadPath, cut},
        {ClearPath, [](const ServerRequest&) { return ServerAnswer{500}; }},
    };
    int gems = 10;
    for (const auto& [path, trouble] : troubles) {
        const std::string phone = std::to_string(gems);
        LaunchOn(phone);
        SignInWithGems(gems);
        Clock->Advance(1min);
        LaunchOn("tablet");
        SignInWithGems(++gems);

        Clock->Advance(1min);
        Accounts().Execute("UPDATE accounts SET developer_update = ?", R"({"IntData":{"BonusKeys":1}})");
        Server.Handle(path, trouble);
        ASSERT_EQ(Resume(phone), LoginEnd::Failed) << path;
        Logged.TakeErrors();
        EXPECT_EQ(Gems(), gems) << path;
        SetGems(++gems);

        Heal();
        ASSERT_EQ(Resume(phone), LoginEnd::LoggedIn) << path;
        EXPECT_EQ(Gems(), gems) << path;
        EXPECT_TRUE(Upload().IsSuccess);
        EXPECT_EQ(StoredGems(), gems) << path;
        Accounts().Execute("DELETE FROM accounts");
    }
}

// The login puts the account's newer copy in the mirror, and its last upload fails while the player's older copy goes
// on saving. Whether the player closes the server-error panel or is sent on without the login, the older copy must not
// end up in the mirror under the newer copy's stamp, from where the next login would upload it over the tablet's play.
TEST_F(CloudLoginTest, ALoginThatFailsAfterTakingTheAccountsNewerCopyLeavesItInTheMirror) {
    for (const bool isAbandoned : {false, true}) {
        const std::string phone = isAbandoned ? "abandoning" : "phone";
        PlayOnAnOlderCopy(phone);
        Server.On(UploadPath, {{500}});
        const std::optional<bool>& loginEnd = RetryLogin([](const auto& answer) { answer(true); });
        RunUntil([] { return Find("Error/Root").IsActiveSelf(); });
        RunFor(10);
        EXPECT_EQ(MirroredGems(), 20) << phone;

        if (isAbandoned) {
            DataBaseProxy::Instance().AbandonLogin();
        } else {
            CanvasErrorServer::Instance->OnClose();
            RunUntil([&] { return loginEnd.has_value(); });
            EXPECT_FALSE(*loginEnd);
        }
        Logged.TakeErrors();
        EXPECT_EQ(Gems(), 20) << phone;
        RunFor(5);
        EXPECT_EQ(MirroredGems(), 20) << phone;

        Heal();
        ASSERT_EQ(Resume(phone), LoginEnd::LoggedIn) << phone;
        EXPECT_EQ(Gems(), 20) << phone;
        EXPECT_EQ(StoredGems(), 20) << phone;
        Accounts().Execute("DELETE FROM accounts");
    }
}

TEST_F(CloudLoginTest, ALoginThatFailsBeforeWritingTheMirrorKeepsThePlayBeforeAndDuringIt) {
    PlayOnAnOlderCopy("phone");
    std::function<void(bool)> answer;
    const std::optional<bool>& loginEnd = RetryLogin([&](auto given) { answer = given; });
    RunUntil([&] { return answer != nullptr; });
    SetGems(12);
    RunFor(5);

    answer(false);
    RunUntil([&] { return loginEnd.has_value(); });
    EXPECT_FALSE(*loginEnd);
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(MirroredGems(), 12);
    EXPECT_EQ(StoredGems(), 20);
}

TEST_F(CloudLoginTest, ARefusedConfirmationLeavesTheAccountAlone) {
    SignInWithGems(10);
    LaunchOn("tablet");
    const std::size_t uploads = Server.Requests(UploadPath).size();
    std::function<void(bool)> answer;
    std::optional<bool> isSuccess;
    DataBaseProxy::Instance().Login(
        Ada, [&](auto given) { answer = given; }, nullptr, nullptr, [&](bool given) { isSuccess = given; });
    RunUntil([&] { return answer != nullptr; });
    RunFor(1);
    EXPECT_FALSE(isSuccess);

    answer(false);
    RunFor(0.1f);
    EXPECT_EQ(isSuccess, false);
    EXPECT_EQ(Server.Requests(UploadPath).size(), uploads);
}

TEST_F(CloudLoginTest, ADeletedAccountGoesOnLocallyFromItsMirror) {
    for (const bool hasMirror : {true, false}) {
        LaunchOn(hasMirror ? "phone" : "tablet");
        PlayLocally(5);
        SignInWithGems(10);
        Accounts().Execute("DELETE FROM accounts");
        if (!hasMirror) {
            Prefs().SetString(Backend::SaveId, "");
        }

        ASSERT_EQ(Resume(Phone->Id), LoginEnd::Deleted);
        EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
        EXPECT_EQ(Gems(), hasMirror ? 10 : 5);
        EXPECT_EQ(Backend::LastUpdate(), std::chrono::floor<std::chrono::seconds>(MaxDateTime));
        EXPECT_TRUE(StoredSave().IsEmpty());
    }
}

TEST_F(CloudLoginTest, AnAccountThatVanishesInMidLoginIsMadeAgainFromTheMirror) {
    PlayLocally(5);
    SignInWithGems(10);
    Server.Handle(LookupPath, [this](const ServerRequest& request) {
        const ServerAnswer answer = AskService(request);
        Accounts().Execute("DELETE FROM accounts");
        return answer;
    });
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(StoredGems(), 10);
}

TEST_F(CloudLoginTest, AnUnlinkedFacebookAccountIsAskedForATokenEveryFiveDays) {
    const std::string fresh = IssueTestToken("facebook", "ada");
    int asked = 0;
    const RenewToken renew = [&](const auto& answer) {
        ++asked;
        answer(asked > 1, fresh);
    };
    SignInWithGems(10);
    Resume("phone", renew);
    EXPECT_EQ(asked, 0);

    HideSocialIds();
    Prefs().SetString(SaveKeys::LastRelinkAsk, "no date");
    EXPECT_EQ(Resume("phone", renew), LoginEnd::LoggedIn);
    Clock->Advance(119h);
    Resume("phone", renew);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DataBaseProxy::SavedUser().Token, Ada.Token);

    Clock->Advance(2h);
    Server.On("update-user-socials/", {{500}});
    EXPECT_EQ(Resume("phone", renew), LoginEnd::LoggedIn);
    EXPECT_EQ(Server.Requests("update-user-socials/").size(), 1);
    EXPECT_EQ(DataBaseProxy::SavedUser().Token, fresh);

    Clock->Advance(200h);
    LaunchOn("phone");
    LogIn({"facebook-ada", UserData::LoginProvider::Google, fresh}, renew);
    EXPECT_EQ(asked, 2);
}

/// Holds the first request that reaches it, answers it only once let go, and lets every later one through.
class LateUpload {
public:
    explicit LateUpload(LoopbackServer::Handler service) : _service(std::move(service)) {}
    ~LateUpload() { Land(); }

    ServerAnswer operator()(const ServerRequest& request) {
        if (_held->IsTaken.exchange(true)) {
            return _service(request);
        }
        {
            std::unique_lock lock(_held->Lock);
            _held->Landing.wait(lock, [held = _held] { return held->MayLand; });
        }
        ServerAnswer answer = _service(request);
        {
            const std::scoped_lock lock(_held->Lock);
            _held->HasLanded = true;
        }
        _held->Landing.notify_all();
        return answer;
    }
    bool IsHeld() const { return _held->IsTaken; }
    void Land() {
        {
            const std::scoped_lock lock(_held->Lock);
            _held->MayLand = true;
        }
        _held->Landing.notify_all();
    }
    /// Waits by the wall clock, as the game has nothing in flight meanwhile: the request came from a game since quit.
    bool AwaitLanding() const {
        std::unique_lock lock(_held->Lock);
        return _held->Landing.wait_for(lock, std::chrono::seconds(30), [held = _held] { return held->HasLanded; });
    }

private:
    struct Held {
        std::mutex Lock;
        std::condition_variable Landing;
        bool MayLand = false;
        std::atomic<bool> IsTaken = false;
        bool HasLanded = false;
    };

    LoopbackServer::Handler _service;
    std::shared_ptr<Held> _held = std::make_shared<Held>();
};

// Also at the top of the numbers' range, where they stop rising instead of wrapping round.
TEST_F(CloudLoginTest, AnOlderUploadThatTheServiceStoresLateNeverWinsOverALaterOne) {
    for (const std::optional<int> numberedFrom :
         {std::optional<int>(), std::optional(std::numeric_limits<int>::max() - 1)}) {
        const std::string phone = numberedFrom ? "phone-at-the-top" : "phone";
        LaunchOn(phone);
        SignInWithGems(10);
        if (numberedFrom) {
            DataBaseProxy::Instance().SetInt(SaveKeys::UploadNumber, *numberedFrom);
        }
        auto late = std::make_shared<LateUpload>([this](const ServerRequest& request) { return AskService(request); });
        Server.Handle(UploadPath, [late](const ServerRequest& request) { return (*late)(request); });
        SetGems(11);
        DataBaseProxy::Instance().Save(nullptr);
        RunUntil([&] { return late->IsHeld(); });

        ASSERT_EQ(Resume(phone), LoginEnd::LoggedIn) << phone;
        SetGems(32);
        ASSERT_TRUE(Upload().IsSuccess) << phone;
        ASSERT_EQ(StoredGems(), 32) << phone;
        Clock->Advance(1min);
        late->Land();
        ASSERT_TRUE(late->AwaitLanding()) << phone;
        ASSERT_EQ(StoredGems(), 11) << phone;

        Heal();
        ASSERT_EQ(Resume(phone), LoginEnd::LoggedIn) << phone;
        EXPECT_EQ(Gems(), 32) << phone;
        EXPECT_EQ(StoredGems(), 32) << phone;
        Accounts().Execute("DELETE FROM accounts");
    }
}

// A service whose clock ran a day ahead stamped the phone's upload with a time that has not yet come when the tablet
// takes over and writes.
TEST_F(CloudLoginTest, AStampFromAServiceClockThatRanAheadDoesNotMakeTheMirrorNewer) {
    SignInWithGems(10);
    ServiceTime.Ahead = std::chrono::duration_cast<TimeSpan>(24h);
    SetGems(11);
    ASSERT_TRUE(Upload().IsSuccess);
    ServiceTime.Ahead = TimeSpan();

    Clock->Advance(1min);
    LaunchOn("tablet");
    ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    SetGems(40);
    ASSERT_TRUE(Upload().IsSuccess);

    Clock->Advance(1min);
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(StoredGems(), 40);
    ASSERT_EQ(Resume("tablet"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 40);
}

// The login uploads the mirror, which the service stores, but the answer is lost and the login fails. What the player
// then does on the mirror must still win, also with a mirror from before uploads were numbered.
TEST_F(CloudLoginTest, ALoginsUploadWhoseAnswerWasLostStillLosesToThePlayAfterIt) {
    for (const bool isNumbered : {true, false}) {
        const std::string phone = isNumbered ? "phone" : "older-phone";
        LaunchOn(phone);
        SignInWithGems(10);
        SetGems(11);
        if (!isNumbered) {
            UserDataInfoWeb mirror = Backend::GetPrefsSaves().value();
            mirror.IntData.erase(SaveKeys::UploadNumber);
            Prefs().SetString(Backend::SaveId, ToJsonText(mirror));
        }
        Clock->Advance(1min);
        Server.Handle(UploadPath,
                      [this](const ServerRequest& request) { return TestServer::Cut(AskService(request).Body); });
        ASSERT_EQ(Resume(phone), LoginEnd::Failed) << phone;
        Logged.TakeErrors();
        ASSERT_EQ(StoredGems(), 11) << phone;
        SetGems(12);

        Heal();
        Clock->Advance(1min);
        ASSERT_EQ(Resume(phone), LoginEnd::LoggedIn) << phone;
        EXPECT_EQ(Gems(), 12) << phone;
        EXPECT_EQ(StoredGems(), 12) << phone;
        Accounts().Execute("DELETE FROM accounts");
    }
}

// The player is sent on while the login waits: for the account's answer to its last upload, which brings a developer
// update, or for the confirmation, after which it would write the account's copy into the mirror. Neither may stamp or
// write the mirror that the player goes on from.
TEST_F(CloudLoginTest, AnAbandonedLoginsLateStepsLeaveTheMirrorAlone) {
    for (const bool waitsForTheUpload : {true, false}) {
        const std::string phone = waitsForTheUpload ? "phone" : "confirming-phone";
        PlayOnAnOlderCopy(phone);
        Logged.TakeErrors();
        Accounts().Execute("UPDATE accounts SET developer_update = ?", R"({"IntData":{"BonusKeys":1}})");
        auto late = std::make_shared<LateUpload>([this](const ServerRequest& request) { return AskService(request); });
        Server.Handle(UploadPath, [late](const ServerRequest& request) { return (*late)(request); });
        std::function<void(bool)> answer;
        RetryLogin([&](auto given) {
            if (waitsForTheUpload) {
                given(true);
            } else {
                answer = given;
            }
        });
        RunUntil([&] { return waitsForTheUpload ? late->IsHeld() : answer != nullptr; });
        const DateTime stamp = Backend::LastUpdate();

        DataBaseProxy::Instance().AbandonLogin();
        if (!DataBaseProxy::Instance().Backend()) {
            DataBaseProxy::Instance().PlayOnDevice("facebook-ada");
        }
        SetGems(12);
        if (answer) {
            answer(true);
        }
        late->Land();
        Settle();
        RunFor(1);
        EXPECT_EQ(Gems(), 12) << phone;
        EXPECT_EQ(MirroredGems(), 12) << phone;
        EXPECT_EQ(Backend::LastUpdate(), stamp) << phone;
        Logged.TakeErrors();
        Heal();
        Accounts().Execute("DELETE FROM accounts");
    }
}

// The service holds the time request open. The time is only evidence, so the login waits for it only a few seconds,
// and then goes by the stamp alone.
TEST_F(CloudLoginTest, ALoginWaitsForTheServicesTimeOnlyAFewSeconds) {
    constexpr auto bound = 5s;
    constexpr auto margin = 5s;
    SignInWithGems(10);
    SetGems(11);
    // Another device's copy that is no newer than the stamp: only the service's time can tell whether the stamp holds.
    Accounts().Execute("UPDATE accounts SET current_device_id = 'tablet'");
    Server.Handle(TimePath, Server.Silent([this](const ServerRequest& request) { return AskService(request); }));

    LaunchOn("phone");
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(LogIn(DataBaseProxy::SavedUser()), LoginEnd::LoggedIn);
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_GE(took, bound);
    EXPECT_LT(took, bound + margin);
    EXPECT_EQ(Server.Requests(TimePath).size(), 1);
    EXPECT_EQ(Gems(), 11);
    EXPECT_EQ(StoredGems(), 11);
    Server.Resume();
}

// The phone's stamp comes from a time when the service's clock ran a day ahead, and the tablet has bought gems since.
// When the service's present time cannot be had, the stamp is no evidence that the phone's copy is the newer.
TEST_F(CloudLoginTest, AStampIsNoEvidenceWhenTheServicesTimeCannotBeHad) {
    const ServerAnswer failures[] = {{500}, {.Body = "<html><body>Down for maintenance</body></html>"}};
    for (const ServerAnswer& time : failures) {
        const std::string phone = "phone-" + std::to_string(time.Body.size());
        LaunchOn(phone);
        SignInWithGems(10);
        ServiceTime.Ahead = std::chrono::duration_cast<TimeSpan>(24h);
        ASSERT_TRUE(Upload().IsSuccess);
        ServiceTime.Ahead = TimeSpan();

        Clock->Advance(1min);
        LaunchOn("tablet-" + phone);
        ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
        SetGems(35);
        ASSERT_TRUE(Upload().IsSuccess);

        Clock->Advance(1min);
        Server.On(TimePath, {time});
        const std::size_t asked = Server.Requests(TimePath).size();
        ASSERT_EQ(Resume(phone), LoginEnd::LoggedIn) << phone;
        EXPECT_EQ(Server.Requests(TimePath).size(), asked + 1) << phone;
        EXPECT_EQ(Gems(), 35) << phone;
        EXPECT_EQ(StoredGems(), 35) << phone;
        Heal();
        Accounts().Execute("DELETE FROM accounts");
    }
}

// Another client of the service wrote an upload number that this game cannot hold, or even one that no double can.
// The rest of the account's copy is still read, and the rule for copies without numbers lets the phone's unsent play
// win. Read as a number, each of these would be higher than the mirror's and beat it.
TEST_F(CloudLoginTest, AnUploadNumberThatIsNoIntCountsAsAbsent) {
    SignInWithGems(10);
    int gems = 10;
    const std::string numbers[] = {"\"7\"", "7.5",    "3000000000",          "-3000000000",
                                   "1e400", "-1e400", std::string(400, '9'), "-" + std::string(400, '9')};
    for (const std::string& number : numbers) {
        SetGems(++gems);
        LaunchOn("phone");
        SetStoredNumber(SaveKeys::UploadNumber, number);
        const int warned = Logged.Count("The save's int \"UploadNumber\"");
        const std::size_t absent = Logged.Lines("counts as absent").size();
        ASSERT_EQ(LogIn(DataBaseProxy::SavedUser()), LoginEnd::LoggedIn) << number;
        EXPECT_EQ(Gems(), gems) << number;
        EXPECT_EQ(StoredGems(), gems) << number;
        EXPECT_EQ(Logged.Count("The save's int \"UploadNumber\""), warned + 1) << number;
        EXPECT_EQ(Logged.Lines("counts as absent").size(), absent + 1) << number;
    }
}

// The tablet's newer copy holds gems that no int can hold. The phone takes the copy, with its other values, and the
// player keeps the most gems the game can hold; a number below the range is none at all.
TEST_F(CloudLoginTest, AnOwnedValueThatNoIntCanHoldIsReadAsTheLargestIntOrAsAbsent) {
    const std::pair<std::string, std::optional<int>> values[] = {
        {"3000000000", std::numeric_limits<int>::max()},
        {std::string(400, '9'), std::numeric_limits<int>::max()},
        {"1e400", std::numeric_limits<int>::max()},
        {"7.5", 7},
        {"-3000000000", std::nullopt},
        {"-1e400", std::nullopt},
        {"\"many\"", std::nullopt},
    };
    SignInWithGems(10);
    DataBaseProxy::Instance().SetString("Marker", "kept");
    ASSERT_TRUE(Upload().IsSuccess);
    for (const auto& [number, gems] : values) {
        SetStoredNumber(SaveKeys::HardCurrency, number);
        const std::size_t warned = Logged.Lines("The save's int \"HardCurrency\"").size();
        Accounts().Execute("UPDATE accounts SET updated_at = ?, current_device_id = 'tablet'",
                           ToRoundTripText(Backend::LastUpdate() + 1min));
        ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn) << number;
        EXPECT_EQ(Gems(), gems.value_or(-1)) << number;
        EXPECT_EQ(DataBaseProxy::Instance().GetString("Marker", ""), "kept") << number;
        EXPECT_EQ(StoredSave().IntData.contains(SaveKeys::HardCurrency), gems.has_value()) << number;
        EXPECT_EQ(Logged.Lines("The save's int \"HardCurrency\"").size(), warned + 1) << number;
    }
}

// The phone's data folder is put back from a backup taken before its last upload. That upload, in the account, wins
// over the older mirror, as it carries a higher number.
TEST_F(CloudLoginTest, ThisDevicesLaterCopyInTheAccountWinsOverAMirrorPutBackFromABackup) {
    SignInWithGems(10);
    Running.reset();
    const std::filesystem::path phone = Data / "phone";
    const std::filesystem::path backup = Data / "backup";
    std::filesystem::copy(phone, backup, std::filesystem::copy_options::recursive);
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    SetGems(12);
    ASSERT_TRUE(Upload().IsSuccess);

    Running.reset();
    std::filesystem::remove_all(phone);
    std::filesystem::rename(backup, phone);
    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(StoredGems(), 12);
}

// The player plays on from Ada's copy after a failed login, then signs in to a new account, whose first upload fails.
// That login must not have put the new account's empty save over Ada's copy, which the player goes back to.
TEST_F(CloudLoginTest, AFailedFirstLoginToAnotherAccountLeavesTheCopyThePlayerGoesBackTo) {
    SignInWithGems(10);
    LaunchOn("phone");
    Server.On(LookupPath, {{503}});
    ASSERT_EQ(LogIn(DataBaseProxy::SavedUser()), LoginEnd::Failed);
    Heal();
    SetGems(11);

    Server.On(UploadPath, {{500}});
    const UserData boris{.LoginType = UserData::LoginProvider::Google, .Token = IssueTestToken("google", "boris")};
    ASSERT_EQ(LogIn(boris), LoginEnd::Failed);
    EXPECT_EQ(Gems(), 11);
    EXPECT_EQ(MirroredGems(), 11);

    Heal();
    ASSERT_EQ(LogIn(DataBaseProxy::SavedUser()), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 11);
    EXPECT_EQ(StoredGems(), 11);
}

// Copies from a game that did not yet number its uploads still go by the stamp and the mark of an unconfirmed upload.
TEST_F(CloudLoginTest, CopiesFromBeforeTheNumbersGoByTheStamp) {
    const auto resumeWithoutNumbers = [this] {
        LaunchOn("phone");
        ForgetUploadNumbers();
        return LogIn(DataBaseProxy::SavedUser());
    };
    SignInWithGems(10);

    // An upload whose answer was lost holds nothing that the mirror lacks.
    Clock->Advance(1min);
    Server.Handle(UploadPath,
                  [this](const ServerRequest& request) { return TestServer::Cut(AskService(request).Body); });
    EXPECT_FALSE(Upload().IsSuccess);
    SetGems(11);
    Heal();
    ASSERT_EQ(resumeWithoutNumbers(), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 11);
    EXPECT_EQ(StoredGems(), 11);

    // A stamp from a service clock that ran ahead is still the stamp of this device's own copy.
    ServiceTime.Ahead = std::chrono::duration_cast<TimeSpan>(24h);
    SetGems(12);
    ASSERT_TRUE(Upload().IsSuccess);
    ServiceTime.Ahead = TimeSpan();
    SetGems(13);
    ASSERT_EQ(resumeWithoutNumbers(), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 13);
    EXPECT_EQ(StoredGems(), 13);
}

// The player is sent on while the login waits, at any of its waits. Whatever answers then, the login sends nothing
// more and stores nothing more on the device.
TEST_F(CloudLoginTest, AnAbandonedLoginSendsAndStoresNothingAfterAnyOfItsWaits) {
    struct Wait {
        const char* Name;
        /// Leaves the account so that the login comes to this wait.
        std::function<void()> Arrange;
        /// The path whose next request is held; none for a wait for the player.
        const char* HeldPath = nullptr;
        bool IsFirstLogin = false;
        bool HoldsConfirmation = false;
        bool HoldsRenewal = false;
    };
    const std::function<void()> asItIs = [] {};
    const Wait waits[] = {
        {.Name = "get-social-id", .Arrange = asItIs, .HeldPath = SocialIdPath, .IsFirstLogin = true},
        {.Name = "find-user", .Arrange = asItIs, .HeldPath = LookupPath},
        {.Name = "the time",
         .Arrange = [this] { Accounts().Execute("UPDATE accounts SET current_device_id = 'tablet'"); },
         .HeldPath = TimePath},
        {.Name = "the comparison upload", .Arrange = asItIs, .HeldPath = UploadPath},
        {.Name = "relink", .Arrange = [this] { HideSocialIds(); }, .HoldsRenewal = true},
        {.Name = "the confirm panel", .Arrange = asItIs, .HoldsConfirmation = true},
        {.Name = "the last upload",
         .Arrange =
             [this] {
                 Accounts().Execute("UPDATE accounts SET updated_at = ?, current_device_id = 'tablet'",
                                    ToRoundTripText(Backend::LastUpdate() + 1min));
             },
         .HeldPath = UploadPath},
    };
    for (const Wait& wait : waits) {
        const std::string device = wait.Name;
        LaunchOn(device);
        if (!wait.IsFirstLogin) {
            SignInWithGems(10);
            SetGems(11);
            LaunchOn(device);
        }
        wait.Arrange();
        auto held = std::make_shared<LateUpload>([this](const ServerRequest& request) { return AskService(request); });
        if (wait.HeldPath) {
            Server.Handle(wait.HeldPath, [held](const ServerRequest& request) { return (*held)(request); });
        }
        std::function<void(bool)> confirmation;
        std::function<void(bool, std::string)> renewal;
        const ConfirmLogin confirm = [&](auto answer) {
            if (wait.HoldsConfirmation) {
                confirmation = answer;
            } else {
                answer(true);
            }
        };
        const RenewToken renew = [&](auto answer) { renewal = answer; };
        DataBaseProxy::Instance().Login(wait.IsFirstLogin ? Ada : DataBaseProxy::SavedUser(), confirm,
                                        wait.HoldsRenewal ? renew : nullptr, nullptr, nullptr);
        RunUntil([&] { return held->IsHeld() || confirmation || renewal; });

        DataBaseProxy::Instance().AbandonLogin();
        const std::size_t sent = Server.Requests().size();
        const std::vector<std::string> stored = StoredOnDevice();
        held->Land();
        if (confirmation) {
            confirmation(true);
        }
        if (renewal) {
            renewal(true, Ada.Token);
        }
        // Long enough for the login to resume and for what it would send to arrive.
        Settle();
        RunFor(1);
        Settle();
        EXPECT_EQ(Server.Requests().size(), sent) << wait.Name;
        EXPECT_EQ(StoredOnDevice(), stored) << wait.Name;
        Logged.TakeErrors();
        Heal();
    }
}

// While the phone's login waits for the service's time, the tablet buys gems and uploads. The phone's decision, taken
// on the account as it was before, no longer holds: it reads the account again and takes the tablet's copy.
TEST_F(CloudLoginTest, ALoginThatWaitedDecidesOnTheAccountAsItStandsAfterTheWait) {
    SignInWithGems(10);
    SetGems(11);
    // Another device's copy that is no newer than the stamp, which only the service's time can weigh.
    Accounts().Execute("UPDATE accounts SET current_device_id = 'tablet'");
    Clock->Advance(1min);
    LaunchOn("phone");
    auto time = std::make_shared<LateUpload>([this](const ServerRequest& request) { return AskService(request); });
    Server.Handle(TimePath, [time](const ServerRequest& request) { return (*time)(request); });
    std::optional<bool> loginEnd;
    DataBaseProxy::Instance().Login(
        DataBaseProxy::SavedUser(), [](const auto& answer) { answer(true); }, nullptr, nullptr,
        [&](bool isSuccess) { loginEnd = isSuccess; });
    RunUntil([&] { return time->IsHeld(); });

    UserDataInfoWeb tablets = StoredSave();
    tablets.IntData[SaveKeys::HardCurrency] = 35;
    std::optional<RequestResult> bought;
    KestalWebServiceRequest::UpdateUser({.UserId = "facebook-ada", .LoginType = Ada.LoginType, .Token = Ada.Token},
                                        tablets, "tablet", /*checkSession=*/false,
                                        [&](const RequestResult& result) { bought = result; });
    RunUntil([&] { return bought.has_value(); });
    ASSERT_TRUE(bought->IsSuccess);
    ASSERT_EQ(StoredGems(), 35);

    time->Land();
    RunUntil([&] { return loginEnd.has_value(); });
    Settle();
    EXPECT_TRUE(*loginEnd);
    EXPECT_EQ(Gems(), 35);
    EXPECT_EQ(StoredGems(), 35);
    LaunchOn("tablet");
    ASSERT_EQ(LogIn(Ada), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 35);
}

} // namespace
} // namespace dusk
