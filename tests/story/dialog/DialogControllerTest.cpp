#include "content/ContentContainer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Raycast.h"
#include "framework/ui/SettingsHandler.h"
#include "playerdata/DataBaseProxy.h"
#include "support/StoryFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialog : public StoryFixture {
protected:
    // The text is added along with the flag, so that tests can look for it on the screen by its
    // id.
    void AddMessage(const std::string& lineId, const std::string& textId) const {
        Line(lineId).IsMessage = true;
        Line(lineId).MessageTextId = textId;
        AddText(textId);
    }

    void AddPopup(const std::string& lineId, const std::string& textId) const {
        Line(lineId).IsPopup = true;
        Line(lineId).PopupTextId = textId;
        AddText(textId);
    }

    static AudioSource& Source(std::string_view name) { return *Active(name).GetComponent<AudioSource>(); }

    /// The template that the open bundle of the speaker's view holds: another one once the bundle has been let go.
    static Asset<Prefab> ViewOf(const std::string& actorId) {
        // Asks anew on each call. Comparing two results tells whether the bundle stayed open in
        // between.
        const ContentContainer& content = *Scenes().Find<ContentContainer>();
        return content.GetActorPrefab(content.GetActor(actorId).ViewBundleId(Player().Preferences().ActorVariant));
    }
};

TEST_F(Dialog, APaidAnswerIsChargedOnceAndMarkedBeforeTheSave) {
    /// The change is announced right after the save that holds it.
    struct Witness final : Object {
        // Looks at the mark at the moment of the announcement. Checked after the press, a mark set
        // too late would look just the same.
        void Note(UpdateCurrencySignal) { WasMarked = Player().WasOpenAnswer("paid"); }
        bool WasMarked = false;
    } witness;
    AddAnswer("c0s0l0", "paid").AmountDiamodsToOpen = 5;
    Open();
    Player().SetHardCurrency(5);
    MonoDI::Instance->SignalBus().Sub(&witness, &Witness::Note);
    Press("paid");
    EXPECT_TRUE(witness.WasMarked);
    EXPECT_EQ(Player().HardCurrency(), 0);

    // Opened again with no gems left: the answer has been bought, so it must lead on to the next
    // line for nothing.
    Open();
    Press("paid");
    EXPECT_EQ(SavedLine(), "c0s0l1");
    EXPECT_EQ(Player().HardCurrency(), 0);
}

TEST_F(Dialog, TooFewGemsOpenTheShopAndNothingElseHappens) {
    const CosmeticItem& dress = Story->CosmeticsConfig->DressItems.back();
    // The unknown id comes first, so the dress behind it is unlocked only if such an id is passed
    // over.
    Line("c0s0l0").UnlockDressIds = {"unknown", dress.Id};
    Answer& paid = AddAnswer("c0s0l0", "paid");
    paid.AmountDiamodsToOpen = 5;
    paid.ActorsPointAccumulator.AllData = {{"adrian", 2}};
    Open();
    // One gem short of the price of 5. The refused press must change neither the line, the gems,
    // the points nor the sentence's own unlocks.
    Player().SetHardCurrency(4);
    const SignalSpy<OpenShopSignal> shop;

    Press("paid");
    EXPECT_THAT(shop.Seen, ElementsAre(testing::Field(&OpenShopSignal::IsOpen, true)));
    EXPECT_EQ(SavedLine(), "c0s0l0");
    EXPECT_EQ(Player().HardCurrency(), 4);
    EXPECT_EQ(PointsOf("adrian"), 0);
    EXPECT_FALSE(dress.IsUnlockedRaw(DefaultStoryId));

    Player().SetHardCurrency(5);
    Press("paid");
    EXPECT_EQ(PointsOf("adrian"), 2);
    EXPECT_TRUE(dress.IsUnlockedRaw(DefaultStoryId));
}

TEST_F(Dialog, TheBannerAnnouncesTheLargestChangeOfACollector) {
    Answer& answer = AddAnswer("c0s0l0", "a");
    // Starts the line anew for each set of changes and names the kind of banner showing 2.5
    // seconds after the press.
    const auto banner = [&](std::vector<ActorAccumulator> changes) -> std::string {
        answer.ActorsPointAccumulator.AllData = std::move(changes);
        Open();
        Press("a");
        Wait(2.5f);
        return IsShown("Banner/WithAvatar") ? "avatar" : IsShown("Banner/WithEmblem") ? "emblem" : "none";
    };
    // The narrator's 5 is the largest but is not announced. Kai's 3 and Adrian's -3 are equal in
    // size, and the one listed first wins.
    EXPECT_EQ(banner({{"kai", 3}, {"adrian", -3}, {"narrator", 5}}), "avatar");
    EXPECT_TRUE(IsShown("\"<color=#EDC7FF>+3 </color>Kai\""));
    // Size counts without the sign, so -2 beats 1.
    EXPECT_EQ(banner({{"kai", 1}, {"courage", -2}}), "emblem");
    EXPECT_TRUE(IsShown("\"<color=#EDC7FF>-2 </color>Courage\""));
    // Orla's 2 beats Kai's 1 and has no banner to show; the smaller change does not step in for
    // it.
    EXPECT_EQ(banner({{"kai", 1}, {"orla", 2}}), "none");
    EXPECT_EQ(banner({{"kai", 0}}), "none");
}

TEST_F(Dialog, ASceneWithoutTheBannerStillCountsThePointsAndMovesOn) {
    AddAnswer("c0s0l0", "a").ActorsPointAccumulator.AllData = {{"kai", 2}};
    Open();
    Active("PointsBanner").Destroy();
    Wait(0.1f);
    // Compared with the count before, since Kai need not start at zero.
    const auto before = PointsOf("kai");
    Press("a");
    EXPECT_EQ(PointsOf("kai"), before + 2);
    EXPECT_EQ(SavedLine(), "c0s0l1");
}

TEST_F(Dialog, AMessageThatIsCutShortDoesNotHoldTheBannerUp) {
    AddMessage("c0s0l0", "hint");
    AddAnswer("c0s0l0", "a").ActorsPointAccumulator.AllData = {{"kai", 1}};
    Open();
    Press("a");
    // The press came before the message had appeared. It must not turn up late, and the banner
    // must not wait for it.
    Wait(2.5f);
    EXPECT_FALSE(IsShown(TextOf("hint")));
    EXPECT_TRUE(IsShown("Banner"));

    AddPopup("c0s0l1", "letter");
    Open();
    // This time the message is already on the screen when the press cuts it short, and a popup
    // follows on the next line. The banner has to come once that popup is closed.
    Until(TextOf("hint"));
    Press("a");
    TapWhenReady("ClosePopup");
    Until("Banner");
}

TEST_F(Dialog, APopupOnTheFirstSentenceStaysAndClosesOnce) {
    AddPopup("c0s0l0", "letter");
    Open();
    Wait(1);
    EXPECT_TRUE(IsShown(TextOf("letter")));

    // A tap beside the popup must not turn the page. Of the two taps on the button only the first
    // counts, so the story moves on by one line, not two.
    TapScreen();
    Tap("ClosePopup");
    Tap("ClosePopup");
    Wait(3);
    EXPECT_EQ(SavedLine(), "c0s0l1");
}

TEST_F(Dialog, TappingThroughTheLinesDoesNotCloseAPopupUnseen) {
    AddPopup("c0s0l1", "letter");
    // Opened at the popup only to learn where its button stands.
    Open("c0s0l1");
    Wait(1);
    const Vec2 button = *FindTapPoint(Active("ClosePopup"));

    Open();
    Wait(1);
    // The first tap turns the page to the line with the popup. The second falls on the button's
    // place a quarter of a second later, before the player can have read anything, and must not
    // close it.
    TapAt(button);
    Wait(0.25f);
    TapAt(button);
    Wait(3);
    EXPECT_EQ(SavedLine(), "c0s0l1");
    EXPECT_TRUE(CanTap("ClosePopup"));
}

TEST_F(Dialog, NothingHappensBehindTheEndScreen) {
    Answer& last = AddAnswer("c0s2l2", "last");
    last.IsEnd = true;
    last.ActorsPointAccumulator.AllData = {{"kai", 1}};
    // A message on the last line and a popup on the next chapter's first both have a reason to
    // appear. The end screen must hold back the two of them, and the banner for Kai's point as
    // well.
    AddMessage("c0s2l2", "late");
    AddPopup("c1s0l0", "early");
    Line("c1s0l0").ActorId = "courage"; // Who has no bundle, like any speaker of a chapter not yet downloaded.
    Open("c0s2l2");
    Press("last");
    // Drops the reports of the press that ended the chapter, so that only later ones are counted.
    Reports->Take();

    // Tries both ways to stir the story behind the end screen: a press and the signal that redraws
    // the speaker. The save already stands at the next chapter's first line and has to stay there.
    Press();
    MonoDI::Instance->SignalBus().Fire(OnUpdateCharacterView{});
    Wait(3);
    EXPECT_EQ(SavedLine(), "c1s0l0");
    EXPECT_THAT(Reports->Take("level_"), IsEmpty());
    for (const std::string& target : {TextOf("late"), TextOf("early"), TextOf("c1s0l0"), std::string("Banner")}) {
        EXPECT_FALSE(IsShown(target)) << target;
    }
}

TEST_F(Dialog, ASpeakersBundleIsLetGoWhenAnotherSpeaksButTheHeroinesNever) {
    Line("c0s0l0").ActorId = Line("c0s0l2").ActorId = Line("c0s1l1").ActorId = "kai";
    // The fade delays the making of the heroine's view, and the second press arrives within it.
    Line("c0s0l1").IsFade = true;
    Open();
    const Asset<Prefab> kai = ViewOf("kai");
    Press();
    // Another speaker has taken over, so Kai's bundle was let go and asking again gives a new
    // template.
    EXPECT_NE(ViewOf("kai"), kai);
    const Asset<Prefab> heroine = ViewOf(MainActorId);
    Press();
    Wait(2);
    EXPECT_EQ(ViewOf(MainActorId), heroine) << "she was pressed past during the fade before her view was made";

    // Two more lines lead into the next scene, to Kai's third turn. The heroine's template must be
    // the same one even after the scene has changed.
    for (int line = 0; line < 2; ++line) {
        Press();
        Wait(2);
    }
    EXPECT_TRUE(IsShown(TextOf("c0s1l1")));
    EXPECT_EQ(ViewOf(MainActorId), heroine);
}

TEST_F(Dialog, TapsAndUnknownAnswersStillUnlockTheSentencesLooks) {
    const CosmeticItem& dress = Story->CosmeticsConfig->DressItems.back();
    const CosmeticItem& hair = Story->CosmeticsConfig->HairItem.back();
    ASSERT_FALSE(dress.IsUnlockedRaw(DefaultStoryId) || hair.IsUnlockedRaw(DefaultStoryId));
    Line("c0s0l0").UnlockDressIds = {dress.Id};
    Line("c0s0l1").UnlockHairIds = {hair.Id};
    Open();
    // An answer that the line does not have leaves the player where he is, yet the sentence's
    // dress is unlocked.
    Press("unknown");
    EXPECT_EQ(SavedLine(), "c0s0l0");
    EXPECT_TRUE(dress.IsUnlockedRaw(DefaultStoryId));
    // Looks are unlocked on leaving a sentence: this press only arrives at the line with the hair,
    // and the next one unlocks it.
    Press();
    EXPECT_FALSE(hair.IsUnlockedRaw(DefaultStoryId));
    Press();
    EXPECT_TRUE(hair.IsUnlockedRaw(DefaultStoryId));
}

TEST_F(Dialog, AFinishedChapterIsReportedByItsOwnPlace) {
    Answer& back = AddAnswer("c1s0l0", "back");
    // Chapter c1 leads back to c0 here, so a report that named the chapter being entered would
    // give the wrong number.
    back.MoveToNextChapter = true;
    back.NextChapter = "c0";
    const std::pair<std::string, std::string> presses[] = {{"c0s2l2", ""}, {"c1s0l0", "back"}};
    for (const auto& [line, answer] : presses) {
        Open(line);
        Reports->Take();
        Press(answer);
        // The digit after the "c" is the chapter's number: "c1s0l0" gives '1' - '0' = 1, hence
        // Chapter_0001.
        EXPECT_THAT(Reports->Take("complete"),
                    ElementsAre(fmt::format("complete Story_3 Chapter_{:04}", line[1] - '0')))
            << line;
    }
}

TEST_F(Dialog, TheEndScreenSilencesTheStoryAndPlaysItsOwnSound) {
    SceneAt("c0s2").BackgroundMusicId = "mystery";
    Open("c0s2l2");
    // Long enough for the music to have begun, so that its silence later means something.
    Wait(1.1f);
    ASSERT_TRUE(Source("Music").IsPlaying());
    EXPECT_FALSE(Source("EndSound").IsPlaying());
    Press();
    Wait(1);
    EXPECT_FALSE(Source("Music").IsPlaying());
    EXPECT_TRUE(Source("EndSound").IsPlaying());
    // Silencing the story must not turn down the end screen's own source.
    EXPECT_EQ(Source("EndSound").Volume(), 1);
}

TEST_F(Dialog, OnlyAnAdminStaysInAChapterThatIsNotReleased) {
    ChapterAt("c1").IsAvailable = false;
    DataBaseProxy::Instance().SetBool(DataBaseProxy::IsAdminID, true);
    Open("c1s0l0");
    Until(TextOf("c1s0l0"));

    // The right is taken away while the chapter is open. The next press still saves the new line
    // before the player is sent to the menu.
    DataBaseProxy::Instance().SetBool(DataBaseProxy::IsAdminID, false);
    Press();
    EXPECT_EQ(SavedLine(), "c1s0l1");
    UntilScene("MainMenu");
}

TEST_F(Dialog, ReportsNameThePlaceAndTheAnswer) {
    AddAnswer("c1s2l1", "free");
    AddAnswer("c1s2l1", "paid").AmountDiamodsToOpen = 3;
    Open("c1s0l0");
    EXPECT_THAT(Reports->Take("start"), ElementsAre("start Story_3 Chapter_0001"));

    Open("c1s2l1");
    Reports->Take();
    // Set before the step, because the level_start expected for the open sentence already carries
    // these counts.
    Player().SetSentenceCount(7);
    Player().SetSceneCount(5);
    Player().SetChapterCount(4);
    Step();
    const std::string place = " story_name=Fourth story_number=3 chapter_name=c1 chapter_number=1 chapter_count=4"
                              " scene_name=c1s2 scene_number=2 scene_count=5";
    // The answer is the second of two, counted from one, and its value is its price of 3. The next
    // sentence raises level_count from 7 to 8, while the counts of scenes and chapters stay.
    Press("paid");
    EXPECT_THAT(Reports->Take("level_"),
                ElementsAre("level_start level_number=1 level_name=c1s2l1 level_count=7" + place,
                            "level_finish level_number=1 level_name=c1s2l1 level_count=7" + place +
                                " option_name=paid option_number=2 option_value=3",
                            "level_start level_number=2 level_name=c1s2l2 level_count=8" + place));
}

TEST_F(Dialog, OnlyTheShortVibrationObeysTheSwitch) {
    Line("c0s0l1").IsHaptic = true;
    Open();
    Press();
    // The long vibration of the marked line comes although the switch is off. Once it is on, the
    // next press gives the short one of 25.
    EXPECT_THAT(Reports->Take("vibrate"), ElementsAre("vibrate 1000"));
    SettingsHandler::SetIsHaptic(true);
    Press();
    EXPECT_THAT(Reports->Take("vibrate"), ElementsAre("vibrate 25"));
}

TEST_F(Dialog, MusicComesBackAfterSilenceAndEndsWithTheChapter) {
    // The scene between these two has no music, so the piece has to fade out and come back.
    SceneAt("c0s0").BackgroundMusicId = SceneAt("c0s2").BackgroundMusicId = "mystery";
    Line("c0s0l2").ExtraSoundId = "bell";
    Open("c0s0l2");
    EXPECT_TRUE(Source("ExtraSound").IsPlaying());
    // Waits for a fade to finish before it reads the volume. A source that has stopped counts as
    // 0.
    const auto loudness = [this] {
        Wait(1.1f);
        return Source("Music").IsPlaying() ? Source("Music").Volume() : 0;
    };
    EXPECT_EQ(loudness(), 1);

    Press();
    EXPECT_FALSE(Source("ExtraSound").IsPlaying());
    EXPECT_EQ(loudness(), 0);
    // Three presses lead through the silent scene into c0s2.
    Press();
    Press();
    Press();
    EXPECT_EQ(loudness(), 1);
    // Still within c0s2: the music goes on at full volume, with no new fade for a new line.
    Press();
    Wait(0.3f);
    EXPECT_EQ(Source("Music").Volume(), 1);

    // The music is told to stop just before the press that ends the chapter. The end sound must
    // start at once, and the music must not return.
    MonoDI::Instance->SignalBus().Fire(StopStoryMusicSignal{});
    Press();
    EXPECT_TRUE(Source("EndSound").IsPlaying());
    EXPECT_EQ(loudness(), 0);
}

} // namespace

} // namespace dusk
