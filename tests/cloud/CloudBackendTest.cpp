/*
 * Tests the cloud backend once a player is logged in: uploads, failed uploads, and updates that
 * developers leave in the account. Up to three copies of the save are compared: the live values
 * behind the storage front, the mirror in the device's preferences, and the row in the service's
 * database. Each test begins with Ada signed in and 10 gems in the service's copy.
 */
#include "CloudFixture.h"
#include "engine/core/TaskPool.h"
#include "engine/io/Preferences.h"
#include "panels/errors/CanvasErrorServer.h"
#include "playerdata/DataBaseProxy.h"

namespace dusk {
namespace {

using Backend = KestalSaveServiceWeb2;

class CloudBackendTest : public CloudFixture {
protected:
    CloudBackendTest() { SignInWithGems(10); }

    void Push(const std::string& update) { Accounts().Execute("UPDATE accounts SET developer_update = ?", update); }
    static int MirroredGems() { return Backend::GetPrefsSaves().value().IntData.at(SaveKeys::HardCurrency); }
    static DataBaseProxy& Front() { return DataBaseProxy::Instance(); }
};

TEST_F(CloudBackendTest, ASaveDuringAnUploadOnlyWritesTheMirror) {
    const std::size_t uploads = Server.Requests(UploadPath).size();
    SetGems(11);
    Front().Save(nullptr);
    // The first upload is still in flight with 11, so the 12 may reach only the mirror, and the
    // callback of the save below must never fire.
    Front().SetInt(SaveKeys::HardCurrency, 12);
    Front().Save([](const ISaveResult&) { ADD_FAILURE(); });

    // A second store on the file sees what a kill at this moment would leave.
    EXPECT_THAT(Preferences(Data / "phone/preferences.db", Tasks()).GetString(Backend::SaveId),
                testing::HasSubstr(R"("HardCurrency":12)"));
    Settle();
    EXPECT_EQ(Server.Requests(UploadPath).size(), uploads + 1);
    EXPECT_EQ(StoredSave().IntData.at(SaveKeys::HardCurrency), 11);
}

TEST_F(CloudBackendTest, QuittingKeepsWhatWasWrittenSinceTheLastTimedSave) {
    LoadScene(R"([{"name": "Services", "components": {"MonoDI": {}, "DataHandler": {}}}])", {"StartUp", 0});
    // Neither SaveLocal nor Save follows, so the 11 survives only if it is written while Resume
    // quits this game, before the next one starts.
    Front().SetInt(SaveKeys::HardCurrency, 11);

    ASSERT_EQ(Resume("phone"), LoginEnd::LoggedIn);
    EXPECT_EQ(Gems(), 11);
}

TEST_F(CloudBackendTest, AFailedUploadWaitsForThePanelAndDoesNotStopLaterOnes) {
    LoadScene(
        R"([{"name": "Error", "components": {"CanvasErrorServer": {"root": "Root"}}, "children": [{"name": "Root"}]}])");
    Server.On(UploadPath, {TestServer::Cut("{}")});
    const DateTime stamp = Backend::LastUpdate();
    std::vector<bool> reports;
    SetGems(11);
    Front().Save([&](const ISaveResult& result) { reports.push_back(result.IsSuccess); });
    Settle();
    EXPECT_TRUE(Find("Root").IsActiveSelf());
    EXPECT_TRUE(reports.empty());

    // A second error reaches the panel while it is still open, and the one close must deliver the
    // upload's report exactly once.
    CanvasErrorServer::ShowError([] {});
    CanvasErrorServer::Instance->OnClose();
    EXPECT_THAT(reports, testing::ElementsAre(false));
    EXPECT_EQ(MirroredGems(), 11);
    EXPECT_EQ(Backend::LastUpdate(), stamp);

    Heal();
    EXPECT_TRUE(Upload().IsSuccess);
    EXPECT_EQ(StoredSave().IntData.at(SaveKeys::HardCurrency), 11);
}

TEST_F(CloudBackendTest, ADeviceThatLostTheSessionChangesNothing) {
    Accounts().Execute("UPDATE accounts SET current_device_id = 'tablet'");
    Push(R"({"IntData":{"HardCurrency":99}})");
    const DateTime stamp = Backend::LastUpdate();
    // Without this step in time, a stamp wrongly renewed by the refused upload could equal the old
    // one and go unnoticed.
    Clock->Advance(std::chrono::minutes(1));
    SetGems(11);

    const ISaveResult result = Upload();
    EXPECT_TRUE(result.IsWrongDevice && !result.IsSuccess);
    EXPECT_EQ(StoredSave().IntData.at(SaveKeys::HardCurrency), 10);
    EXPECT_EQ(Gems(), 11);
    EXPECT_EQ(Backend::LastUpdate(), stamp);
}

TEST_F(CloudBackendTest, TakesInADeveloperUpdateOnceAndAnnouncesAllButBonuses) {
    // The last column is the running total of clear requests, not a count per row: the fifth
    // update holds no values, so it is not cleared and the total stays at 4.
    const std::tuple<const char*, bool, std::size_t> cases[] = {
        {R"({"IntData":{"BonusAlmaz":50,"BonusKeys":2}})", false, 1},
        {R"({"IntData":{"BonusKeys":3,"HardCurrency":99}})", true, 2},
        {R"({"BoolData":{"IS_ADMIN":true}})", true, 3},
        {R"({"StringData":{"Note":"text"}})", true, 4},
        {R"({"IntData":{},"BoolData":null})", false, 4},
    };
    for (const auto& [update, isAnnounced, clears] : cases) {
        Push(update);
        const ISaveResult result = Upload();
        EXPECT_TRUE(result.IsSuccess) << update;
        EXPECT_EQ(result.IsUpdatedFromDev, isAnnounced) << update;
        EXPECT_FALSE(Upload().IsUpdatedFromDev) << update;
        EXPECT_EQ(Server.Requests(ClearPath).size(), clears) << update;
    }
    EXPECT_EQ(Front().GetInt(SaveKeys::BonusHardCurrency, 0), 50);
    EXPECT_TRUE(Front().IsAdmin());
    EXPECT_EQ(StoredSave().StringData.at("Note"), "text");
}

TEST_F(CloudBackendTest, AnUpdateThatCannotBeClearedIsKeptButReportedAsAFailure) {
    Push(R"({"IntData":{"HardCurrency":99}})");
    Server.On(ClearPath, {{500}});
    const ISaveResult result = Upload();
    // Both flags stay false although the 99 has been taken in, so a failed result does not mean
    // that the save is unchanged.
    EXPECT_FALSE(result.IsSuccess || result.IsUpdatedFromDev);
    EXPECT_EQ(MirroredGems(), 99);
}

TEST_F(CloudBackendTest, AnUpdateIsTakenInOnceWhileItsClearFails) {
    // Moves the bonus into the gems and sets it to zero, so that an update taken in twice would
    // show in the gems.
    const auto takeBonus = [] {
        Front().SetInt(SaveKeys::HardCurrency, Gems() + Front().GetInt(SaveKeys::BonusHardCurrency, 0));
        Front().SetInt(SaveKeys::BonusHardCurrency, 0);
    };
    Push(R"({"IntData":{"BonusAlmaz":50}})");
    Server.On(ClearPath, {{500}});
    for (int upload = 0; upload < 3; ++upload) {
        EXPECT_FALSE(Upload().IsSuccess);
        takeBonus();
    }
    // The first upload brings 10 + 50 = 60, and the next two find a bonus of 0. Had each retry
    // applied the update again, this would be 160.
    EXPECT_EQ(Gems(), 60);
    EXPECT_EQ(Server.Requests(ClearPath).size(), 3);

    Heal();
    EXPECT_TRUE(Upload().IsSuccess);
    EXPECT_TRUE(Upload().IsSuccess);
    takeBonus();
    EXPECT_EQ(Gems(), 60);
    // The first upload after healing sends the fourth clear, and the second has nothing left to
    // clear.
    EXPECT_EQ(Server.Requests(ClearPath).size(), 4);

    // Once the earlier update is cleared, the same text counts as a new one, so 60 becomes 110.
    Push(R"({"IntData":{"BonusAlmaz":50}})");
    EXPECT_TRUE(Upload().IsSuccess);
    takeBonus();
    EXPECT_EQ(Gems(), 110);
}

TEST_F(CloudBackendTest, CheckForBonusTakesInAnUpdateWithoutUploading) {
    const std::size_t uploads = Server.Requests(UploadPath).size();
    Push(R"({"IntData":{"BonusKeys":2}})");
    std::vector<bool> updated;
    for (int check = 0; check < 2; ++check) {
        dynamic_cast<Backend&>(*Front().Backend()).CheckForBonus([&](const ISaveResult& result) {
            updated.push_back(result.IsUpdatedFromDev);
        });
        Settle();
    }
    // A bonus alone sets IsUpdatedFromDev here, whereas an upload that takes in only bonuses
    // leaves it false.
    EXPECT_THAT(updated, testing::ElementsAre(true, false));
    EXPECT_EQ(Front().GetInt(SaveKeys::BonusSecondCurrency, 0), 2);
    EXPECT_EQ(Server.Requests(UploadPath).size(), uploads);
}

} // namespace
} // namespace dusk
