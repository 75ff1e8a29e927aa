/*
 * Works the settings screen from the menu and from inside a story: the switches, the language, the
 * repair of the cache, signing in and the quick menu. The helpers nest: a story is entered through
 * the menu, and its settings open through the quick menu. Several tests quit and launch the game
 * again, or delete its stored preferences, to tell what is kept on the device from what an account
 * brings back. The tests inside a story also watch the saved position, since a tap meant for a
 * menu must not turn a page.
 */
#include "screens/settings/Settings.h"

#include "content/bundles/AssetBundlePath.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/SettingsHandler.h"
#include "sandbox/servers/LocalServices.h"
#include "screens/MenuFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;

class SettingsTest : public MenuFixture {
protected:
    void OpenInMenu(const std::string& storyId = DefaultStoryId) {
        OpenMenu(storyId);
        Tap("OpenSettings");
        Step();
    }

    // Expects a stored look for the story, which callers set beforehand; without one, Play would
    // lead to the choice of looks and the wait for the story would fail.
    void EnterFlagship() {
        OpenMenu();
        Tap("Play");
        UntilScene("Story4");
        Wait(3);
    }

    void OpenInStory() {
        Tap("OpenQuickMenu");
        Tap("OpenSettings");
        Step();
    }

    // Returns once the waiting notice has gone, whether the login succeeded or not, so callers
    // check the outcome themselves.
    void SignIn(std::string_view button, std::string_view choice) {
        Tap(button);
        TapWhenReady(choice);
        UntilGone("SigningIn");
    }

    /// Puts the save into an account, and starts again on a device that has never been used.
    void MoveToNewDevice(std::string_view account) {
        OpenInMenu();
        SignIn("SignInGoogle", account);
        // The account must hold the save before the game quits, because the local copy is deleted
        // next.
        Until([] { return !Http().IsBusy(); }, "the upload");
        Quit();
        // SQLite keeps recent changes in the files beside the database, so all three have to go,
        // and only after the game has closed them.
        for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
            std::filesystem::remove(Data / file);
        }
        // Called by hand to start the fixture a second time within one test, now without stored
        // preferences.
        SetUp();
    }

    static dusk::Settings& Screen() { return *Scenes().Find<dusk::Settings>(); }
};

TEST_F(SettingsTest, TheSwitchesShowWhatIsStoredAndOutliveARestart) {
    OpenInMenu();
    EXPECT_TRUE(IsShown("TurnSoundOff") && IsShown("TurnNotificationsOn"));
    EXPECT_FALSE(IsShown("GemCounter") || IsShown("SignInApple"));
    Tap("Sound");
    Tap("Notifications");
    Tap("Vibration");
    TapWhenReady("HapticsOn");
    Tap("CloseHaptics");
    Tap("CloseSettings");
    Until("GemCounter");
    // The first tap has muted the game at once. After the launch below the volume must be 0 again,
    // read from what was stored.
    EXPECT_EQ(Audio().ListenerVolume(), 0);

    Launch();
    UntilScene("SelectStory");
    OpenInMenu();
    EXPECT_TRUE(IsShown("TurnSoundOn") && IsShown("TurnNotificationsOff"));
    EXPECT_FALSE(IsShown("TurnSoundOff") || IsShown("TurnNotificationsOn"));
    EXPECT_EQ(Audio().ListenerVolume(), 0);
    EXPECT_TRUE(SettingsHandler::IsHaptic());
}

TEST_F(SettingsTest, TheLanguageChangesAtOnceAndTheMarkedTabStaysWithThePage) {
    OpenInMenu("Second");
    Tap("Language");
    // Checked without a wait: the texts of the settings and of the menu behind them change with
    // the tap itself. The story's title may come a little later.
    EXPECT_TRUE(IsShown("\"Русский\"") && IsShown("\"Настройки\"") && IsShown("\"Читать\""));
    Until("\"Корица и дождь\"");
    EXPECT_THAT(MarkedTabs(), ElementsAre(2));
    Tap("Language");
    Until("\"Cinnamon and Rain\"");

    // From a language that the game does not know, the switch still arrives at one it does.
    DataHandler::SetCurrentLanguage("XX");
    OpenInMenu();
    Tap("Language");
    EXPECT_EQ(DataHandler::CurrentLanguage(), "RU");
}

TEST_F(SettingsTest, ARepairEmptiesTheCacheAndTheStoryIsDownloadedAgain) {
    DataHandler::SetStoryPreference("Fourth", {});
    const std::string damaged = AssetBundlePath::GetClientCache("fourth/damaged");
    // A file that belongs to no bundle stands in for a damaged download; the repair has to clear
    // it away with the rest.
    WriteFileAtomically(damaged, "rubbish");
    OpenInMenu();
    Tap("Repair");
    TapWhenReady("CloseRepaired");
    EXPECT_FALSE(std::filesystem::exists(damaged));
    Tap("Privacy");
    EXPECT_THAT(Phone->OpenedPages, ElementsAre(Deployed().Pages.PrivacyPolicy));

    Tap("CloseSettings");
    // The story's files were in the emptied cache, so Play can be tapped only when the card is
    // ready again.
    TapWhenReady("Play");
    UntilScene("Story4");
    Wait(3);
}

TEST_F(SettingsTest, ACancelledOrFailedSignInLosesNothingAndCanBeTriedAgain) {
    const ProgressData position = StartOf(Story("Fourth")->Chapters()[1]);
    DataHandler::SetSave("Fourth", position);
    OpenInMenu();
    // Set after the menu has opened, so the keys are a fresh change that a failed login could
    // easily drop.
    Player().SetSecondCurrency(33);

    // With the save service down, both choices must fail: "Cancel" at the login itself and "Ada"
    // when her account is to be read. Two buttons and two choices make four attempts, and after
    // each the position and the 33 keys must still be there.
    Service<LocalServices>().Down.SaveService = true;
    for (const char* button : {"SignInGoogle", "SignInFacebook"}) {
        for (const char* choice : {"Cancel", "Ada"}) {
            SCOPED_TRACE(std::string(button) + " " + choice);
            SignIn(button, choice);
            EXPECT_TRUE(IsShown("SignInFailed") && IsShown("SignedOut"));
            UntilGone("SignInFailed");
            EXPECT_EQ(DataHandler::GetSave("Fourth"), position);
            EXPECT_EQ(Player().SecondCurrency(), 33);
        }
    }
    // Takes out what the failed attempts have logged, so the second half starts with an empty log.
    Logged.TakeErrors();

    Service<LocalServices>().Down.SaveService = false;
    // The same screen is used on, without opening it again, to show that the failures have left
    // the buttons working.
    SignIn("SignInFacebook", "Boris");
    TapWhenReady("CopyId");
    EXPECT_EQ(Phone->Clipboard, "facebook-boris");
    EXPECT_TRUE(IsShown("IdCopied"));
    EXPECT_EQ(DataHandler::GetSave("Fourth"), position);
    EXPECT_EQ(Player().SecondCurrency(), 33);
}

TEST_F(SettingsTest, AStrayLoginOrFailureLeavesASignedInPlayerOnTheAccount) {
    OpenInMenu();
    SignIn("SignInGoogle", "Ada");
    // Both calls come at the wrong time: a login while the player is already signed in, and a
    // failure with no login running. Neither may detach the player from the account.
    Screen().LoginFacebook();
    EXPECT_FALSE(IsShown("SigningIn"));
    Screen().FailToLogin();
    // The keys change only after the stray calls. Finding 33 after a new launch shows that saving
    // still works.
    Player().SetSecondCurrency(33);
    Wait(5);

    Launch();
    UntilScene("SelectStory");
    OpenMenu();
    EXPECT_EQ(Player().SecondCurrency(), 33);
}

TEST_F(SettingsTest, ASignInFromTheMenuRefreshesTheCards) {
    DataHandler::SetSave("Fourth", StartOf(Story("Fourth")->Chapters()[1]));
    MoveToNewDevice("Ada");
    OpenInMenu();
    SignIn("SignInGoogle", "Ada");
    Tap("CloseSettings");
    // The fresh device had no save, so the card stood at the start of the story. The account's
    // position in the locked second chapter has to reach the card without the menu being opened
    // again.
    Until([this] { return CanTap("Unlock"); });
    EXPECT_TRUE(IsShown("\"Chapter 2.\""));
    EXPECT_THAT(MarkedTabs(), ElementsAre(4));
}

// One case: what the account holds, and the scene that the player should be in after signing in.
struct StoryLogin {
    const char* Name;
    int AccountSentence;
    PrefabVariantType AccountLook;
    const char* SceneAfterwards;
};

class SettingsInStoryTest : public SettingsTest, public testing::WithParamInterface<StoryLogin> {
protected:
    // Writes a position in the first scene of the first chapter, with the sentence given by its
    // index, and a look. It serves for the account's state and for the device's.
    static void Arrange(int sentence, PrefabVariantType look) {
        const Chapter& chapter = Story("Fourth")->Chapters()[0];
        const SceneDialog& scene = *chapter.GetFirst();
        DataHandler::SetSave("Fourth", {chapter.Id, scene.Id, scene.Sentences()[sentence].Id});
        DataHandler::SetStoryPreference("Fourth", {look});
    }
};

TEST_P(SettingsInStoryTest, ASignInLeavesTheStoryOnlyIfTheAccountDiffers) {
    // The order matters: this state goes into the account, the move wipes the device, and only
    // then is the local state written, always as sentence 0 and the look "white".
    Arrange(GetParam().AccountSentence, GetParam().AccountLook);
    MoveToNewDevice("Ada");
    Arrange(0, PrefabVariantType::white);
    EnterFlagship();
    OpenInStory();
    SignIn("SignInGoogle", "Ada");
    Wait(1);
    EXPECT_TRUE(DataBaseProxy::Instance().IsLogin());
    EXPECT_EQ(Scenes().Active().Name, GetParam().SceneAfterwards);
}

// Only an equal account lets the story go on. Sentence 1 against the local 0, or "afro" against
// "white", sends the player back to the menu.
INSTANTIATE_TEST_SUITE_P(, SettingsInStoryTest,
                         testing::Values(StoryLogin{"Same", 0, PrefabVariantType::white, "Story4"},
                                         StoryLogin{"OtherSentence", 1, PrefabVariantType::white, "MainMenu"},
                                         StoryLogin{"OtherLook", 0, PrefabVariantType::afro, "MainMenu"}),
                         [](const auto& each) { return each.param.Name; });

TEST_F(SettingsTest, TheQuickMenuClosesOnATapOutsideAndAfterItsSoundSwitch) {
    DataHandler::SetStoryPreference("Fourth", {});
    EnterFlagship();
    const ProgressData position = Player().Save();
    Tap("OpenQuickMenu");
    Tap("QuickSound");
    // The menu closes by itself after the switch: 0.8 seconds later it still shows the new state,
    // and after 0.4 more it is gone.
    Wait(0.8f);
    EXPECT_TRUE(IsShown("SoundIsOff"));
    EXPECT_EQ(Audio().ListenerVolume(), 0);
    Wait(0.4f);
    EXPECT_FALSE(IsShown("QuickPanel"));

    OpenInStory();
    EXPECT_TRUE(IsShown("TurnSoundOn"));
    EXPECT_FALSE(IsShown("Repair"));
    Tap("Sound");
    Tap("CloseSettings");
    TapWhenReady("OpenQuickMenu");
    EXPECT_TRUE(IsShown("SoundIsOn"));
    EXPECT_EQ(Player().Save(), position) << "no tap on the menus may turn the page";

    TapScreen();
    EXPECT_FALSE(IsShown("QuickPanel"));
}

TEST_F(SettingsTest, TheTapThatClosesTheQuickMenuTurnsNoPage) {
    DataHandler::SetStoryPreference("Fourth", {});
    EnterFlagship();
    // Waits until the story would accept a tap; otherwise an unchanged position would prove
    // nothing.
    Until("TapHint");
    const ProgressData position = Player().Save();

    Tap("OpenQuickMenu");
    TapScreen();
    Wait(1);
    EXPECT_FALSE(IsShown("QuickPanel"));
    EXPECT_EQ(Player().Save(), position);

    // The counterpart to the check above: the very same tap does turn the page when no menu is
    // open.
    TapScreen();
    EXPECT_NE(Player().Save(), position) << "with the menu closed, the same tap goes on";
}

TEST_F(SettingsTest, NoMessageOrBannerIsDrawnOverTheMenusOfAStory) {
    DataHandler::SetStoryPreference("Fourth", {});
    EnterFlagship();
    const auto rank = [](std::string_view name) {
        const Canvas* canvas = nullptr;
        // Hidden objects are searched too, because none of these menus and notices needs to be
        // showing. The rank is that of the canvas found among the object's parents.
        Scenes().Root().ForEachObject(Search::IncludeInactive, [&](GameObject& object) {
            if (!canvas && object.PathEndsWith(name)) {
                canvas = object.FindComponentInParents<Canvas>();
            }
        });
        return canvas->Rank();
    };
    for (const char* menu : {"QuickPanel", "SettingsView"}) {
        for (const char* notice : {"Message/Text", "Banner/WithAvatar"}) {
            EXPECT_GT(rank(menu), rank(notice)) << menu << " under " << notice;
        }
    }
    EXPECT_GT(rank("Popup"), rank("QuickPanel")) << "a popup still covers the story and its menu";
}

} // namespace
} // namespace dusk
