/*
 * Checks how the data handler stores values, moves currency and decides when to save or upload.
 * Values go from the handler through the storage front to a backend, which is either the local
 * preferences or a scripted cloud, so a test picks the backend before it relies on stored values.
 * Scene index 0 and the default index 1 behave differently for parked rewards and for the missing
 * backend error. Copies of the data folder show what has reached the disk at a given moment.
 */
#include "engine/audio/Audio.h"
#include "engine/core/TaskPool.h"
#include "engine/scene/World.h"
#include "framework/signals/Signals.h"
#include "playerdata/PlayerDataFixture.h"

#include <limits>

namespace dusk {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

constexpr int MaxInt = std::numeric_limits<int>::max();

// Keeps the signals in order of arrival, so a test can check how a deal is split as well as its
// sum.
struct CurrencyListener : Object {
    void OnChange(UpdateCurrencySignal signal) { Changes.push_back(signal); }
    std::vector<UpdateCurrencySignal> Changes;
};

class DataHandlerTest : public PlayerDataFixture {
protected:
    /// The preferences as a kill at this moment would leave them.
    std::unique_ptr<Preferences> OnDisk() {
        // Each call copies into a new numbered folder, starting with "1", because copying over
        // files from an earlier call would fail. Reading a copy also leaves out whatever the
        // running game still holds in memory.
        const std::filesystem::path copy = Kills / std::to_string(++KillCount);
        std::filesystem::copy(Data.Path(), copy);
        return std::make_unique<Preferences>(copy / "preferences.db", Tasks());
    }

    TempFolder Kills;
    int KillCount = 0;
};

TEST_F(DataHandlerTest, ValuesSurviveARestartUnderTheirKeysAndInTheirStoredForm) {
    Front().SetPrefsSave();
    DataHandler& data = OpenScene();
    // Has to come before the setters, since the story id becomes part of their keys, as in
    // "Answer_Second_a".
    DataHandler::SetRuntimeStoryId("Second");
    data.SetSave({"c", "s", "l"});
    data.SetPreferences({PrefabVariantType::afro});
    data.AddActorsPoints({{.Id = "kai", .CurrentPoints = 2}});
    data.SetOpenAnswer("a");
    data.SetDressId("gown");
    data.SetHairId("braid");
    data.SetChapterCount(3);
    data.SetSecondCurrency(4);

    Restart();
    Wire();
    Front().SetPrefsSave();

    // Compares the exact text, so a renamed field, a changed order or an enum stored by name fails
    // here. The points of kai are the starting 5 plus the 2 added above.
    const std::map<std::string, std::string> texts = {
        {"System_RuntimeStoryId", "Second"},
        {"Second", R"({"CurrentChapter":"c","CurrentScene":"s","CurrentSentence":"l"})"},
        {"Story_Preference_Second", R"({"ActorVariant":1})"},
        {"Accumulator_Second",
         R"({"IsMoveToProgress":false,"AllData":[{"Id":"kai","CurrentPoints":7,"ProgressData":{"CurrentChapter":"",)"
         R"("CurrentScene":"","CurrentSentence":""},"MoveToNextChapter":false,"ExtraPoints":0.0}],"ExtraPointsOnMove":[]})"},
        {"Second_DressId", "gown"},
        {"Second_Hair", "braid"}};
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(Prefs().GetString(key), text);
    }
    const std::map<std::string, int> numbers = {{"Story_Preference_Second_SET", 1},
                                                {"Answer_Second_a", 1},
                                                {"Analytics_Second_ChapterCount", 3},
                                                {"SecondCurrency", 4}};
    for (const auto& [key, number] : numbers) {
        EXPECT_EQ(Prefs().GetInt(key), number) << key;
    }
    EXPECT_EQ(OpenScene().Save(), (ProgressData{"c", "s", "l"}));
}

TEST_F(DataHandlerTest, UnreadableTextReadsAsTheDefaultIsLoggedOnceAndStays) {
    Front().SetPrefsSave();
    const DataHandler& data = OpenScene();
    // One field of the wrong type spoils the whole record: the valid chapter "c1" is not kept
    // either.
    Prefs().SetString("Fourth", R"({"CurrentChapter":"c1","CurrentScene":7})");
    Prefs().SetString("Accumulator_Fourth", "{\"AllData\":[");
    Prefs().SetString("LoginUser", "[]");
    // A chapter counts as unlocked by its exact stored number, so 2 does not unlock it although it
    // is not zero.
    Prefs().SetInt("c1", 2);

    EXPECT_TRUE(data.Save().IsEmpty());
    EXPECT_FALSE(Front().HasProgress());
    EXPECT_THAT(data.ActorsPoints().AllData, ElementsAre(FieldsAre("kai", 5, _, _, _)));
    EXPECT_EQ(DataBaseProxy::SavedUser().LoginType, UserData::LoginProvider::None);
    EXPECT_FALSE(DataHandler::IsChapterUnLocked("c1"));

    RunFor(5);
    EXPECT_EQ(Logged.Count("\"Fourth\" is unreadable"), 1);
    // Reading falls back to the default without writing it, so the damaged text is still there
    // afterwards.
    EXPECT_EQ(Prefs().GetString("Accumulator_Fourth"), "{\"AllData\":[");

    DataHandler::SetRuntimeStoryId("");
    EXPECT_THROW(data.Save(), std::runtime_error);
}

TEST_F(DataHandlerTest, ADealReachesTheDiskWhole) {
    Front().SetPrefsSave();
    DataHandler& data = OpenScene();
    CurrencyListener listener;
    MonoDI::Instance->SignalBus().Sub(&listener, &CurrencyListener::OnChange);
    const Action buyAnswer = [&] { data.SetOpenAnswer("a"); };

    // The player starts with 10, so a price of 11 is refused and the purchase action does not run.
    EXPECT_FALSE(data.TrySpendHardCurrency(11, buyAnswer));
    EXPECT_FALSE(data.WasOpenAnswer("a"));

    EXPECT_TRUE(data.TrySpendHardCurrency(10, buyAnswer));
    // No time passes between the deal and the copy. The answer and its payment must both be on the
    // disk already, or a kill could leave one without the other.
    EXPECT_EQ(OnDisk()->GetInt("Answer_Fourth_a"), 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(OnDisk()->GetInt("HardCurrency", -1), 0);

    EXPECT_TRUE(data.Credit(25, 2));
    EXPECT_EQ(OnDisk()->GetInt("SecondCurrency"), 12);
    // A credit of both currencies arrives as two signals, the second currency first.
    EXPECT_THAT(listener.Changes, ElementsAre(FieldsAre(-10, 0), FieldsAre(0, 2), FieldsAre(25, 0)));
}

TEST_F(DataHandlerTest, SumsSaturateAndAResetRestoresStartingPoints) {
    Front().SetPrefsSave();
    DataHandler& data = OpenScene();
    // Both balances start above zero, so a plain sum would overflow int. They stop at the largest
    // value instead.
    data.Credit(MaxInt, MaxInt);
    EXPECT_EQ(data.HardCurrency(), MaxInt);
    EXPECT_EQ(data.SecondCurrency(), MaxInt);

    // An actor without an entry gets one on the first points, while kai stops at the largest int.
    // The reset below returns kai to 5 and keeps the stranger's entry at 0.
    data.AddActorsPoints({{.Id = "kai", .CurrentPoints = MaxInt}, {.Id = "stranger", .CurrentPoints = 3}});
    EXPECT_THAT(data.ActorsPoints().AllData,
                ElementsAre(FieldsAre("kai", MaxInt, _, _, _), FieldsAre("stranger", 3, _, _, _)));

    DataHandler::ResetAccumulators("Fourth", *Story->AllActors);
    EXPECT_THAT(data.ActorsPoints().AllData,
                ElementsAre(FieldsAre("kai", 5, _, _, _), FieldsAre("stranger", 0, _, _, _)));
}

TEST_F(DataHandlerTest, AParkedRewardWaitsForABackendAndIsCreditedInOneSave) {
    DataHandler::SetRewardHardCurrency(40);
    // Without a backend the 99 is not kept: the balance is 10 again further down. Scene 0 also
    // stays quiet about the missing backend, while scene 1 raises the server panel within a
    // second.
    OpenScene(0).SetHardCurrency(99);
    RunFor(5);
    EXPECT_FALSE(IsShown("Server"));
    OpenScene();
    RunFor(1);
    EXPECT_TRUE(IsShown("Server"));

    Front().SetPrefsSave();
    OpenScene(0);
    // Scene 0 leaves the parked reward alone even with a backend, however long it runs here.
    RunFor(5);
    EXPECT_EQ(OnDisk()->GetInt("RewardHardCurrencyId"), 40);

    const DataHandler& data = OpenScene();
    // Stops as soon as the balance moves, so the copies show the disk right after the credit: 10 +
    // 40 = 50 and a cleared reward. A reward still stored there could be paid again after a kill.
    RunUntil([&] { return data.HardCurrency() != 10; });
    EXPECT_EQ(OnDisk()->GetInt("HardCurrency"), 50);
    EXPECT_EQ(OnDisk()->GetInt("RewardHardCurrencyId", -1), 0);
    RunFor(1);
    EXPECT_EQ(data.HardCurrency(), 50);
}

TEST_F(DataHandlerTest, EachTimerRunsOnceThoughTheHandlerStartsTwice) {
    // A stored 5 mutes the listener and is rewritten as 0.
    Prefs().SetInt("IsSound", 5);
    Front().SetBackend(Cloud);
    OpenScene(0).SetSecondCurrency(1);
    EXPECT_EQ(Audio().ListenerVolume(), 0);
    EXPECT_EQ(Prefs().GetInt("IsSound", -1), 0);

    // A duplicate local timer would push the count past 2 within these 9 seconds. The upload runs
    // on a much longer timer, with one upload by second 121.
    RunFor(9);
    EXPECT_EQ(Cloud->LocalSaves, 2);
    EXPECT_THAT(Cloud->Uploads, SizeIs(0));
    RunFor(112);
    EXPECT_THAT(Cloud->Uploads, SizeIs(1));
}

TEST_F(DataHandlerTest, SavesLocallyWhenItsSceneEndsAndWhenTheGameQuits) {
    Front().SetBackend(Cloud);
    OpenScene();
    // Loading again ends the first scene, which gives the first save. No time passes in this test,
    // so the timers add nothing to the count.
    OpenScene();
    EXPECT_EQ(Cloud->LocalSaves, 1);
    Running.reset();
    EXPECT_EQ(Cloud->LocalSaves, 2);
}

TEST_F(DataHandlerTest, LosingFocusUploadsUnlessThatUploadIsStillAwaited) {
    // Focus is returned after each loss so that the next call is a real loss again. The result is
    // the total number of uploads so far.
    const auto uploadsAfterFocusLoss = [&] {
        Service<World>().NotifyFocus(false);
        Service<World>().NotifyFocus(true);
        return Cloud->Uploads.size();
    };
    OpenScene();
    // A loss without a backend must not leave an upload marked as awaited, or the first one after
    // SetBackend would be skipped.
    uploadsAfterFocusLoss();
    Front().SetBackend(Cloud);
    EXPECT_EQ(uploadsAfterFocusLoss(), 1);
    EXPECT_EQ(uploadsAfterFocusLoss(), 1);

    Cloud->OnUploaded({.IsSuccess = true});
    EXPECT_EQ(uploadsAfterFocusLoss(), 2);

    // Dropping the callback unanswered also ends the wait. Otherwise a backend that gave up
    // silently would block later uploads.
    Cloud->OnUploaded = nullptr;
    EXPECT_EQ(uploadsAfterFocusLoss(), 3);

    OpenScene();
    // The answer belongs to an upload from the previous scene, yet its panel must appear in the
    // current one.
    Cloud->OnUploaded({.IsWrongDevice = true});
    EXPECT_TRUE(IsShown("Device"));
}

TEST_F(DataHandlerTest, SaveResultsRaiseTheirPanels) {
    struct Case {
        ISaveResult Result;
        NetworkReachability Network;
        std::string Panels;
    };
    using enum NetworkReachability;
    // A wrong device is reported even without a network, while a plain failure is silent there.
    // The developer update panel needs a successful save: with a failed one the server panel comes
    // up instead.
    const std::vector<Case> cases = {{{.IsSuccess = true}, Carrier, ""},
                                     {{.IsSuccess = true, .IsUpdatedFromDev = true}, Carrier, "Update"},
                                     {{.IsWrongDevice = true}, Carrier, "Device"},
                                     {{.IsWrongDevice = true}, NotReachable, "Device"},
                                     {{.IsUpdatedFromDev = true}, LocalArea, "Server"},
                                     {{}, Carrier, "Server"},
                                     {{}, NotReachable, ""},
                                     {{.IsKeptOnDevice = true}, Carrier, ""}};
    for (const Case& test : cases) {
        Restart();
        Wire();
        OpenScene();
        Phone->Network = test.Network;
        DataHandler::OnSave(test.Result);
        // Joins the names of all visible panels, so an extra panel fails the comparison just as a
        // missing one does.
        std::string shown;
        for (const char* panel : {"Device", "Server", "Update"}) {
            shown += IsShown(panel) ? panel : "";
        }
        EXPECT_EQ(shown, test.Panels);
    }
}

} // namespace
} // namespace dusk
