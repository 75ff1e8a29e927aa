/*
 * Checks the screen that closes a chapter: its texts and layout, the advert offer, and how the
 * reward gets from the screen to the player's purse. Tests save the last line of a chapter, load
 * the story from that save and read on to the end, or fire the opening signal themselves. The
 * reward is first held as pending and reaches the holdings in the menu, so tests compare the purse
 * before and after that visit.
 */
#include "story/ending/EndOfChapter.h"

#include "content/model/StoryFiles.h"
#include "engine/data/AssetLoading.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "story/routing/SceneTransition.h"
#include "support/ShopFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

// Part of the log line that is counted to tell whether a video was looked for in vain.
constexpr const char* NoVideo = "No Reward inter";

class EndOfChapterTest : public ShopFixture {
protected:
    EndOfChapterTest() { LaunchToMenu(); }

    static Asset<ContentGraph> Story(const std::string& id = DefaultStoryId) {
        return FindAsset<ContentGraph>(GraphConfigName(id));
    }

    static ProgressData LastLineOf(const Chapter& chapter) {
        // Neither search is checked for a miss, so the chapter needs a scene marked last, and that
        // scene a sentence marked last.
        const SceneDialog& scene = *std::ranges::find_if(chapter.SceneDialogs(), &SceneDialog::IsLast);
        return {chapter.Id, scene.Id, std::ranges::find_if(scene.Sentences(), &Sentence::IsLast)->Id};
    }

    void EnterAtLastLine(const Chapter& chapter, const std::string& storyId = DefaultStoryId) {
        // The save must be written before the story loads, since the story opens at the saved
        // line.
        DataHandler::SetSave(storyId, LastLineOf(chapter));
        SceneTransition::LoadStory(Story(storyId));
        Reader.UntilStory();
    }

    void Finish(const Chapter& chapter) {
        EnterAtLastLine(chapter);
        Reader.ReadToChapterEnd();
    }

    void ExpectTextsOf(const Chapter& chapter) const {
        const Asset<Language> words = Scenes().Find<ContentContainer>()->GetLanguage();
        std::vector<std::string> shown;
        for (const Label* label : Scenes().Find<EndOfChapter>()->GetObject().GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(label->Overflows()) << label->Text();
            EXPECT_NE(label->Text(), MissingText);
            shown.push_back(label->Text());
        }
        // The order and the number of labels are both fixed: header, three texts, the amount with
        // a plus sign, and one last label whose words don't matter here.
        EXPECT_THAT(shown, testing::ElementsAre(
                               words->GetText(chapter.EndChapter_header), words->GetText(chapter.EndChapter_text1),
                               words->GetText(chapter.EndChapter_text2), words->GetText(chapter.EndChapter_text3),
                               fmt::format("+{}", chapter.EndChapter_amount), testing::_));
    }

    // Built before the constructor's body launches the game. It keeps hold of this fixture and
    // drives the game through it.
    StoryReader Reader{*this};
};

TEST_F(EndOfChapterTest, EveryStoryHasItsOwnLayoutAndEveryChaptersTextsFitIt) {
    DataBaseProxy::Instance().SetBool(SaveKeys::IsAdmin, true);
    for (const std::string& storyId : StoryIds) {
        SCOPED_TRACE(storyId);
        // Each story is entered once. Its chapters and languages are then run through by changing
        // the save and firing the signal again, without reloading.
        EnterAtLastLine(Story(storyId)->Chapters().Front(), storyId);
        EXPECT_FALSE(IsShown("EndOfChapter"));
        for (const Chapter& chapter : Story(storyId)->Chapters()) {
            // The screen takes the finished chapter from the save, so this has to precede the
            // signal.
            DataHandler::SetSave(storyId, LastLineOf(chapter));
            for (const std::string& language : DataHandler::Languages()) {
                DataHandler::SetCurrentLanguage(language);
                Bus().Fire(OpenEndOfChapterSignal{});
                ExpectTextsOf(chapter);
                // The signal fires once for each language. With a reward of 10, adding would give
                // 20 at the second language, whereas the pending amount has to stay 10.
                EXPECT_EQ(DataHandler::RewardHardCurrency(), chapter.EndChapter_amount) << "replaced, not added";
            }
        }
        for (int number = 1; number <= std::ssize(StoryIds); ++number) {
            // Layouts and backdrops are numbered from 1 and story indexes from 0, so the story at
            // index 0 owns Layout1.
            const bool isOwn = number == StoryIndexOf(storyId) + 1;
            EXPECT_EQ(IsShown(fmt::format("Layout{}/Header", number)), isOwn);
            EXPECT_EQ(IsShown(fmt::format("Backdrop{}", number)), isOwn);
        }
    }
}

TEST_F(EndOfChapterTest, ShowsTheChapterJustFinishedAndTheMenuCreditsItsRewardOnce) {
    // The last chapter is tried as well because no chapter follows it, and its reward must still
    // be paid.
    for (const int index : {0, Story()->Chapters().Count() - 1}) {
        const Chapter& chapter = Story()->Chapters()[index];
        const Purse before = Holdings();
        Finish(chapter);
        ExpectTextsOf(chapter);
        // Reaching the screen leaves the purse alone; the credit comes with the menu.
        EXPECT_EQ(Holdings(), before);

        TapWhenReady("WatchAdvert");
        TapWhenReady("CloseAdvert");
        TapWhenReady("NextChapter");
        UntilScene(SceneName::Loading);
        UntilScene(SceneName::MainMenu);
        Wait(1);
        // A second visit to the menu would show a reward that was credited twice.
        ReloadMenu();
        EXPECT_EQ(Holdings(), (before + Purse{chapter.EndChapter_amount, 0}));
    }
}

TEST_F(EndOfChapterTest, AKillOnTheScreenKeepsBothTheNewPositionAndTheReward) {
    for (const bool isSignedIn : {false, true}) {
        SCOPED_TRACE(isSignedIn ? "cloud save" : "local save");
        if (isSignedIn) {
            // The second pass goes on from the state the first one left, so the purse is read
            // again in each pass.
            SignIn();
        }
        const Purse before = Holdings();
        Finish(Story()->Chapters().Front());
        // The game is killed before anything on the screen is tapped, so the new position and the
        // pending reward must already be stored by then.
        Kill();

        LaunchToMenu();
        EXPECT_EQ(DataHandler::GetSave(DefaultStoryId).CurrentChapter, Story()->Chapters()[1].Id);
        EXPECT_EQ(Holdings(), (before + Purse{Story()->Chapters().Front().EndChapter_amount, 0}));
    }
}

TEST_F(EndOfChapterTest, NoVideoIsOfferedWhenThereIsNoneNorToASubscriber) {
    Adverts().Misbehaviour.HasNoAdverts = true;
    Finish(Story()->Chapters().Front());
    EXPECT_FALSE(IsShown("WatchAdvert"));
    EXPECT_EQ(Logged.Count(NoVideo), 1);
    EXPECT_FALSE(CanTap("NextChapter")) << "a tap meant for the last line would skip the screen";

    Adverts().Misbehaviour.HasNoAdverts = false;
    ReloadMenu();
    Subscribe();
    Finish(Story()->Chapters().Front());
    EXPECT_FALSE(IsShown("WatchAdvert"));
    // The count is still the 1 from before subscribing: for a subscriber the lack of a video is
    // not even noted.
    EXPECT_EQ(Logged.Count(NoVideo), 1);
}

TEST_F(EndOfChapterTest, AStoryWithoutWordsInTheLanguageStillPaysAndLeadsOn) {
    const Chapter& chapter = Story()->Chapters().Front();
    EnterAtLastLine(chapter);
    Reader.UntilLine();
    // Cleared after the line is up, so that the end screen is what meets the missing words. The
    // chapter itself is untouched, and the reference to it stays valid.
    Story()->Languages.clear();
    Bus().Fire(OpenEndOfChapterSignal{});
    EXPECT_TRUE(IsShown("NextChapter"));
    EXPECT_EQ(DataHandler::RewardHardCurrency(), chapter.EndChapter_amount);
}

} // namespace
} // namespace dusk
