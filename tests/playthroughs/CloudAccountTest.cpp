/*
 * Plays the whole game against a real service process to see whether progress follows an account
 * across devices, updates and deletion. Setup reads part of a story, pays for an answer, signs in
 * and uploads, so each test starts with a save worth comparing. The first device runs in the test
 * itself, a second one in a child process driven by text commands. Account changes from outside
 * are written straight into the service's database.
 */
#include "app/SettingsFile.h"
#include "content/model/Sentence.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Database.h"
#include "engine/net/Http.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "support/ChildProgram.h"
#include "support/GameFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

using testing::HasSubstr;

/// A second game, in a process and a data folder of its own.
class OtherDevice {
public:
    explicit OtherDevice(const std::filesystem::path& settingsFile)
        : _driver("duskmirror-drive", {"--data-dir", _data.Path(), "--settings", settingsFile, "-"}) {}

    std::string Ask(const std::string& command) {
        _driver.WriteLine(command);
        return _driver.ReadLine();
    }

    // Stops at the first answer other than "ok", so a failure names the command that caused it and
    // not a later one.
    void Do(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) {
            if (const std::string answer = Ask(command); answer != "ok") {
                throw std::runtime_error(fmt::format("the other device failed at {}: {}", command, answer));
            }
        }
    }

    Json Saved(const std::string& key) { return ParseJson(Ask("saved " + key)); }
    int Quit() { return _driver.Finish(); }

private:
    // Declared before the driver, which takes this path as an argument. Members are destroyed in
    // reverse order, so the folder also outlives the program using it.
    TempFolder _data;
    ChildProgram _driver;
};

/// A player who has read some of the flagship with the second look, paid for an answer, and then signed in.
class CloudAccountTest : public GameFixture {
protected:
    void SetUp() override {
        // Waits for this line before reading the settings file, which lies in the data folder of
        // the services.
        ASSERT_THAT(Services.ReadLine(), HasSubstr("Serving at"));
        Settings = ReadSettingsFile(SettingsFile);
        Reader.BeginAsNewPlayer("Story1", StoryReader::Look::Second);

        const int startingGems = Player().HardCurrency();
        Reader.Choose = DearestAnswer;
        // Choosing the dearest answer ends the loop at the first one that costs gems. After that
        // free answers are taken, so the balance stays put while the tests read on.
        while (Player().HardCurrency() == startingGems) {
            ASSERT_TRUE(Reader.ReadLine()) << "the chapter has no paid answer";
        }
        Reader.Choose = StoryReader::FirstFreeAnswer;
        Reader.UntilLine();

        for (const char* button : {"OpenQuickMenu", "OpenSettings", "SignInGoogle", "Ada"}) {
            TapWhenReady(button);
        }
        Until("\"google-ada\"");
        TapWhenReady("CloseSettings");
        Upload();
        ASSERT_EQ(Scenes().Active().Name, "Story4");
    }

    // Needs a line with at least one answer. Among equally dear ones the first wins.
    static int DearestAnswer(const Sentence& line) {
        const auto dearest = std::ranges::max_element(line.Answers(), {}, &Answer::AmountDiamodsToOpen);
        return line.Answers().IndexOf(*dearest);
    }

    /// What must follow the player wherever the save goes.
    static Json Progress() {
        Json values{{SaveKeys::HardCurrency, Player().HardCurrency()}};
        for (const std::string& key : {DefaultStoryId, SaveKeys::Look("Fourth"), SaveKeys::Points("Fourth")}) {
            // Reads through the front, so the same call works whether the cloud or the device
            // holds the save.
            values[key] = DataBaseProxy::Instance().GetString(key, "");
        }
        return values;
    }

    /// Switches to another window and back, which uploads the save.
    void Upload() {
        const auto isQuiet = [] { return !Http().IsBusy(); };
        // A focus loss does not upload while an earlier upload is still awaited, so the line has
        // to be quiet before focus goes away.
        Until(isQuiet, "earlier requests");
        Wait(0.5f);
        SetFocus(false);
        Until(isQuiet, "the upload");
        SetFocus(true);
        Wait(0.5f);
    }

    void RunOnService(const std::string& sql) const { Database(Shared / "accounts.db").Execute(sql); }

    TempFolder Shared;
    // The order of these members matters: the path and the service process both need the folder
    // above them.
    const std::filesystem::path SettingsFile = Shared / "settings.json";
    ChildProgram Services{"duskmirror-services", {"--data-dir", Shared.Path()}};
    StoryReader Reader{*this};
};

TEST_F(CloudAccountTest, ASecondDeviceContinuesOnTheSameLineAndTheFirstIsTurnedAway) {
    const Json progress = Progress();
    const std::string line = Reader.UntilLine();
    // Without a chosen look and some points, the comparison below could pass on default values
    // alone. The points member serves as the test itself: any number but zero counts.
    ASSERT_EQ(Player().Preferences().ActorVariant, PrefabVariantType::afro);
    ASSERT_TRUE(std::ranges::any_of(Player().ActorsPoints().AllData, &ActorAccumulator::CurrentPoints));

    OtherDevice second(SettingsFile);
    second.Do({"tap-when-ready Accept", "tap-when-ready Story1", "tap-when-ready ChooseLook", "until-scene Story4",
               "tap-when-ready OpenQuickMenu", "tap OpenSettings", "tap-when-ready SignInGoogle", "tap-when-ready Ada",
               "until-scene MainMenu", "tap-when-ready Play", "until-scene Story4", "until \"" + line + '"'});
    const auto expectProgressOnSecond = [&] {
        for (const auto& [key, value] : progress.items()) {
            EXPECT_EQ(second.Saved(key), value) << key;
        }
    };
    expectProgressOnSecond();

    // The first device now has a newer save and tries to upload it. The second device must still
    // show the old progress after its restart, so that upload was refused.
    Reader.ReadLine();
    Upload();
    TapWhenReady("QuitGame");
    EXPECT_TRUE(App().QuitRequested);

    second.Do({"restart", "until-scene MainMenu"});
    expectProgressOnSecond();
    EXPECT_EQ(second.Quit(), 0);
}

TEST_F(CloudAccountTest, ADeveloperUpdateIsAnnouncedAndItsGiftIsPaidOnce) {
    const int gems = Player().HardCurrency();
    const ProgressData position = StoryReader::Position();
    RunOnService(R"(UPDATE accounts SET developer_update = '{"IntData":{"BonusAlmaz":50},"BoolData":{"IS_ADMIN":true}}'
                    WHERE id = 'google-ada')");
    // The update was written behind the game's back, so it takes an upload for the game to learn
    // of it.
    Upload();
    TapWhenReady("AcceptUpdate");
    UntilScene("MainMenu");
    TapWhenReady("TakeBonus");
    Upload();
    EXPECT_EQ(Player().HardCurrency(), gems + 50);

    // A new launch and another upload would bring the notice or the gift back if either had not
    // been marked as done.
    Launch();
    UntilScene("MainMenu");
    Upload();
    Wait(5);
    EXPECT_TRUE(CanTap("Play")) << "neither notice may come again";
    EXPECT_EQ(Player().HardCurrency(), gems + 50);
    EXPECT_TRUE(DataBaseProxy::Instance().IsAdmin());
    EXPECT_EQ(StoryReader::Position(), position);
}

TEST_F(CloudAccountTest, ADeletedAccountLeavesTheProgressOnTheDeviceUntilTheNextSignIn) {
    Reader.ReadLines(2);
    Upload();
    const Json progress = Progress();
    RunOnService("DELETE FROM accounts");

    Launch();
    UntilScene("MainMenu");
    TapWhenReady("Login");
    EXPECT_FALSE(DataBaseProxy::Instance().IsLogin());
    // The account is gone from the service, so an equal result means the device still had the
    // whole save.
    EXPECT_EQ(Progress(), progress);

    TapWhenReady("SignInFacebook");
    TapWhenReady("Clara");
    Until("\"facebook-clara\"");
    Upload();
    // Launches again after signing in with a different provider, so the progress is checked as the
    // new account brings it back and not as left over in memory.
    Launch();
    UntilScene("MainMenu");
    EXPECT_EQ(DataBaseProxy::Instance().GetUserID(), "facebook-clara");
    EXPECT_EQ(Progress(), progress);
}

} // namespace
} // namespace dusk
