/*
 * Follows a login from its start to the answer of a scripted cloud and checks where progress,
 * saved login and token end up. Starting a login leaves it pending in the backend until the test
 * answers it, so a test can set up or inspect state in between. The same sample progress is played
 * before most account changes and compared afterwards, whichever backend then holds it. Reports
 * collects the outcomes in order.
 */
#include "playerdata/PlayerDataFixture.h"
#include "sandbox/StandIns.h"
#include "services/SecureStorage.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum UserData::LoginProvider;

constexpr const char* Token = "secret-token";

// Hands out the backend the test already holds, so what the login writes can be read straight from
// it. The mirror can be filled per test, and no save is ever kept on the device.
struct ScriptedCloud : ICloudSaves {
    std::shared_ptr<ICloudBackend> CreateBackend() override { return Backend; }
    std::map<std::string, std::string> MirroredStrings() const override { return Mirror; }
    std::shared_ptr<IDataBaseSavable> KeptOnDevice(const std::string& /*userId*/) override { return nullptr; }

    std::shared_ptr<ICloudBackend> Backend;
    std::map<std::string, std::string> Mirror;
};

class LoginTest : public PlayerDataFixture {
protected:
    LoginTest() {
        ProvideStandIns();
        Saves.Backend = Cloud;
    }

    // Starting with None needs no answer from the cloud and reports "true" at once, which is why
    // some tests expect two reports for one cloud login.
    void StartLogin(UserData::LoginProvider kind) {
        Front().Login(
            {"", kind, Token}, nullptr, nullptr, [this] { Reports.emplace_back("deleted"); },
            [this](bool success) { Reports.emplace_back(success ? "true" : "false"); });
    }

    void LogIn(const CallbackLoginData& report) {
        StartLogin(Google);
        CallOnce(Cloud->OnLoggedIn, report);
    }

    // Starting from 10 of each currency and 5 points for kai, this leaves 25, 7 and 7, the numbers
    // that ExpectPlayed looks for. A value added here needs its check there.
    void Play(DataHandler& data) const {
        data.Credit(15, -3);
        data.SetBonusRewardSecondCurrency(2);
        data.SetSave({"c1", "c1s0", "c1s0l1"});
        data.SetPreferences({PrefabVariantType::afro});
        data.AddActorsPoints({{.Id = "kai", .CurrentPoints = 2}});
        data.SetOpenAnswer("c1s0-paid");
        DataHandler::SetChapterUnlocked("c1");
        Story->CosmeticsConfig->DressItems[0].SetPurchased("Fourth");
        Story->CosmeticsConfig->HairItem[0].SetUnlocked("Fourth");
        Front().SetBool("IS_ADMIN", true);
        Front().SetBool("WAS_SUB", true);
    }

    void ExpectPlayed(const DataHandler& data) const {
        EXPECT_EQ(data.HardCurrency(), 25);
        EXPECT_EQ(data.SecondCurrency(), 7);
        EXPECT_EQ(data.BonusRewardSecondCurrency(), 2);
        EXPECT_EQ(data.Save().CurrentSentence, "c1s0l1");
        EXPECT_TRUE(DataHandler::IsSetPrefs("Fourth"));
        EXPECT_EQ(data.Preferences().ActorVariant, PrefabVariantType::afro);
        EXPECT_EQ(data.ActorsPoints().AllData.at(0).CurrentPoints, 7);
        EXPECT_TRUE(data.WasOpenAnswer("c1s0-paid"));
        // This answer was not opened in Play, so it shows that a move between backends does not
        // mark others as open.
        EXPECT_FALSE(data.WasOpenAnswer("c0s0-paid"));
        EXPECT_TRUE(DataHandler::IsChapterUnLocked("c1"));
        EXPECT_TRUE(Story->CosmeticsConfig->DressItems[0].IsPurchasedRaw("Fourth"));
        EXPECT_TRUE(Story->CosmeticsConfig->HairItem[0].IsUnlockedRaw("Fourth"));
        EXPECT_TRUE(Front().IsAdmin());
        // Play sets this flag, but it must not travel with the rest of the progress, unlike
        // IS_ADMIN.
        EXPECT_FALSE(Front().GetBool("WAS_SUB", false));
    }

    ScriptedCloud& Saves = Provide<ICloudSaves, ScriptedCloud>();
    std::vector<std::string> Reports;
};

TEST_F(LoginTest, ANewAccountGetsAllProgressInOneUploadBeforeTheSavedLoginNamesIt) {
    StartLogin(None);
    DataHandler& data = OpenScene();
    Play(data);

    LogIn({.Success = true, .IsNewUser = true});

    EXPECT_THAT(Reports, ElementsAre("true", "true"));
    EXPECT_EQ(Front().Backend(), Cloud);
    ExpectPlayed(data);
    // Comparing the single upload with the final values also shows that nothing was written to the
    // backend after it.
    EXPECT_THAT(Cloud->Uploads, ElementsAre(Cloud->Values));
    // The saved login must still be missing at this moment. Written earlier, it could name an
    // account whose progress had not arrived.
    EXPECT_EQ(Cloud->SavedLoginAtUpload, "");
    EXPECT_THAT(DataBaseProxy::SavedUser(), testing::FieldsAre("account", Google, Token, MinDateTime));
    // SavedUser above returns the readable token, while the preferences must not contain it as
    // plain text.
    EXPECT_THAT(Prefs().GetString("LoginUser"), Not(HasSubstr(Token)));
}

TEST_F(LoginTest, AMigrationNeedsNeitherASaveFacadeNorAnEarlierLogin) {
    Prefs().SetInt("SecondCurrency", 3);
    // The empty scene has no data handler, so the hard currency that was not stored has to come
    // from the design asset.
    LoadScene("[]", {"Test", 0});
    LogIn({.Success = true, .IsNewUser = true});

    EXPECT_EQ(Cloud->GetInt("SecondCurrency", 0), 3);
    EXPECT_EQ(Cloud->GetInt("HardCurrency", 0), FindAsset<DesignConfig>("DesignConfig")->DefaultHardCurrency);
    EXPECT_THAT(Cloud->Uploads, ElementsAre(Cloud->Values));
}

TEST_F(LoginTest, AnExistingAccountReplacesLocalProgressAndRefusesASecondLogin) {
    StartLogin(None);
    DataHandler& data = OpenScene();
    Play(data);
    LogIn({.Success = true});
    // The account is not new and its backend is empty, so an empty save shows that local progress
    // was not carried over.
    EXPECT_TRUE(data.Save().IsEmpty());

    StartLogin(Facebook);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("It's already login")));
    // The refused attempt logs an error but makes no report: both entries come from the two
    // earlier logins.
    EXPECT_THAT(Reports, ElementsAre("true", "true"));
    EXPECT_TRUE(Front().IsLogin());
}

TEST_F(LoginTest, ADeletedAccountGoesOnLocallyWithItsOwnPointsRatherThanTheDevicesCopy) {
    Front().SetBackend(Cloud);
    DataHandler& data = OpenScene();
    DataHandler::SetActorPoints("Fourth", {.AllData = {{"kai", 5}}});
    Play(data);
    // Written straight to the device, while Play writes through the front with the cloud as its
    // backend. Both chapters have to be unlocked in the end, so the account's values are added to
    // the device's.
    Prefs().SetInt("c0", 1);

    LogIn({.UserWasDeleted = true});

    EXPECT_THAT(Reports, ElementsAre("deleted"));
    EXPECT_EQ(Front().GetUserID(), "");
    EXPECT_FALSE(Front().IsLogin());
    ExpectPlayed(data);
    EXPECT_TRUE(DataHandler::IsChapterUnLocked("c0"));
    EXPECT_EQ(Prefs().GetString("LoginUser"), R"({"UserId":"","LoginType":0,"Token":""})");
}

TEST_F(LoginTest, ADeletedAccountWithoutAMirrorLeavesLocalValuesAlone) {
    Front().SetPrefsSave();
    DataHandler& data = OpenScene();
    Play(data);
    // Nothing is moved in this case, so the true from Play would stay and fail the last check of
    // ExpectPlayed.
    Front().SetBool("WAS_SUB", false);
    LogIn({.UserWasDeleted = true});
    ExpectPlayed(data);
}

TEST_F(LoginTest, AFailedLoginPlaysLocallyKeepsTheSavedLoginAndCanBeTriedAgain) {
    Prefs().SetString("LoginUser", R"({"UserId":"account","LoginType":1,"Token":"stored plain"})");
    LogIn({});
    EXPECT_FALSE(Front().IsLogin());
    EXPECT_TRUE(Front().CheckIsValidSavable());
    // A failed attempt leaves the earlier saved login as it was, including a token that was stored
    // without protection.
    EXPECT_THAT(DataBaseProxy::SavedUser(), testing::FieldsAre("account", Facebook, "stored plain", MinDateTime));

    StartLogin(Apple);
    EXPECT_TRUE(Front().IsLogin());
    // The attempt counts as a login while it is pending. Clearing it and then delivering its late
    // answer must give one more "false", not two.
    Front().ClearLoginFroRetry();
    CallOnce(Cloud->OnLoggedIn, CallbackLoginData{});
    EXPECT_THAT(Reports, ElementsAre("false", "false"));
    EXPECT_THROW(StartLogin(UserData::LoginProvider{4}), std::out_of_range);
}

TEST_F(LoginTest, ADamagedSavedLoginMeansLocalPlay) {
    // Covers text that breaks off and provider numbers above and below the known range. Each falls
    // back to an empty user as a whole, so the readable "account" is dropped too.
    for (const char* text : {R"({"UserId":"acc)", R"({"UserId":"account","LoginType":9})", R"({"LoginType":-1})"}) {
        Prefs().SetString("LoginUser", text);
        EXPECT_THAT(DataBaseProxy::SavedUser(), testing::FieldsAre("", None, "", MinDateTime)) << text;
    }
}

TEST_F(LoginTest, ATokenThatCannotBeProtectedIsLeftOutAndTheLoginStands) {
    // Throws where a token would be protected. The login must still succeed and be saved, with the
    // token left empty instead of written in plain text.
    struct BrokenStorage : ISecureStorage {
        std::string Protect(const std::string&) override { throw std::runtime_error("no key"); }
        std::optional<std::string> Reveal(const std::string&) override { return std::nullopt; }
    };
    Provide<ISecureStorage, BrokenStorage>();
    LogIn({.Success = true});

    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("no key")));
    EXPECT_THAT(Reports, ElementsAre("true"));
    EXPECT_EQ(Prefs().GetString("LoginUser"), R"({"UserId":"account","LoginType":3,"Token":""})");
}

TEST_F(LoginTest, ProgressIsFoundLocallyOrInTheMirrorBeforeAnyLogin) {
    // An existing record is not enough: one with default fields and one with empty text both count
    // as no progress. A single filled field is, whether it lies in the mirror or in the
    // preferences.
    Prefs().SetString("Third", ToJsonText(ProgressData{}));
    Saves.Mirror = {{"Fifth", ""}};
    EXPECT_FALSE(Front().HasProgress());

    Saves.Mirror["Second"] = R"({"CurrentSentence":"l"})";
    EXPECT_TRUE(Front().HasProgress());

    Saves.Mirror.clear();
    Prefs().SetString("7th", R"({"CurrentChapter":"c"})");
    EXPECT_TRUE(Front().HasProgress());
}

} // namespace
} // namespace dusk
