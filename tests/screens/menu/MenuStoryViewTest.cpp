/*
 * Checks the card of a story in the menu: which state panel it shows for a saved position, what
 * its buttons cost and where they lead. Each test first writes the save, the unlocked chapters or
 * the admin flag and then opens the menu, since the card is built from that stored data.
 * Afterwards it reads the panels on the page, the player's keys and the save. Most of the cases
 * use the story "Fourth", which the fixture's helpers call the flagship.
 */
#include "screens/menu/MenuStoryView.h"

#include "engine/ui/Image.h"
#include "screens/MenuFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;

class MenuStoryViewTest : public MenuFixture {
protected:
    /// The state panels and the reset button that the story's card shows.
    std::string PanelsOf(const std::string& storyId) const {
        // Gathers the names in the order of the list below, parted by blanks, so one comparison
        // also catches a panel too many: a locked late chapter must give exactly "Unlock Restart".
        std::string shown;
        for (const std::string panel :
             {"Play", "Unlock", "ToBeContinued", "AdminEntry", "Finished", "InDevelopment", "Restart"}) {
            if (IsShown(fmt::format("Page{}/State/{}", StoryIndexOf(storyId) + 1, panel))) {
                shown += shown.empty() ? panel : " " + panel;
            }
        }
        return shown;
    }

    // Relies on the search returning the views in the order of the stories.
    static MenuStoryView& Flagship() { return *Scenes().FindAll<MenuStoryView>().at(StoryIndexOf("Fourth")); }

    static const Chapter& FlagshipChapter(int index) { return Story("Fourth")->Chapters()[index]; }
};

TEST_F(MenuStoryViewTest, TheCardShowsThePanelForWhereThePlayerIs) {
    const ContentList<Chapter>& fourth = Story("Fourth")->Chapters();
    const Chapter& unreleased = Story("Third")->Chapters()[1];
    // Of the flagship's later chapters the second and the fourth are open and the third stays
    // locked, which is why the rows standing in the third expect Unlock.
    DataHandler::SetChapterUnlocked(fourth[1].Id);
    DataHandler::SetChapterUnlocked(fourth[3].Id);
    const ProgressData end = EndOf(fourth[3]);

    // A position with a lost chapter counts as a fresh start. One with a known chapter but a lost
    // scene or sentence stays in that chapter, so a lost scene in the finished last chapter gives
    // Play and not Finished.
    const struct {
        const char* Story;
        ProgressData Save;
        const char* Panels;
        bool IsAdmin = false;
    } cases[] = {
        {"Fourth", {}, "Play"},
        {"Fourth", EndOf(fourth[0]), "Play"},
        {"Fourth", StartOf(fourth[1]), "Play"},
        {"Fourth", EndOf(fourth[2]), "Unlock Restart"},
        {"Fourth", StartOf(fourth[3]), "Play Restart"},
        {"Fourth", end, "Finished Restart"},
        {"Fourth", end, "Finished Restart", true},
        {"Second", StartOf(Story("Second")->Chapters()[1]), "Unlock"},
        {"Third", StartOf(unreleased), "ToBeContinued"},
        {"Third", StartOf(unreleased), "AdminEntry", true},
        {"7th", {}, "InDevelopment", true},
        // Positions that an update of the story has taken away.
        {"Fourth", {"gone", "gone", "gone"}, "Play"},
        {"Fourth", {fourth[2].Id, "gone", "gone"}, "Unlock Restart"},
        {"Fourth", {end.CurrentChapter, "gone", end.CurrentSentence}, "Play Restart"},
        {"Fourth", {end.CurrentChapter, end.CurrentScene, "gone"}, "Play Restart"},
        {"Third", {unreleased.Id, "gone", "gone"}, "ToBeContinued"},
    };
    for (const auto& each : cases) {
        DataHandler::SetSave(each.Story, each.Save);
        // Written for each row, also when false, so that an admin row does not colour the next
        // one.
        DataBaseProxy::Instance().SetBool(SaveKeys::IsAdmin, each.IsAdmin);
        OpenMenu(each.Story);
        // The distance from the start of the array is the row's number; it needs the loop to go by
        // reference.
        EXPECT_EQ(PanelsOf(each.Story), each.Panels) << "case " << &each - cases;
    }
    // The last row saved this chapter with a lost scene and sentence, and opening the menu has put
    // the save back to the chapter's start.
    EXPECT_EQ(DataHandler::GetSave("Third"), StartOf(unreleased));
}

TEST_F(MenuStoryViewTest, ACardWithALostPositionOrWithoutTheLanguageStillStartsTheStory) {
    DataHandler::SetSave("Second", {"gone", "gone", "gone"});
    DataHandler::SetCurrentLanguage("ES");
    OpenMenu("Second");
    EXPECT_TRUE(CanTap("Play"));

    DataHandler::SetCurrentLanguage("EN");
    // The card was built while the language was ES and is not opened anew, so this tap works on
    // the same card after the change to EN.
    Tap("Play");
    UntilScene("Story2");
    Wait(3);
}

TEST_F(MenuStoryViewTest, AChapterCostsOneKeyOnceAndWithoutAKeyTheShopOpens) {
    const Chapter& chapter = FlagshipChapter(1);
    DataHandler::SetSave("Fourth", StartOf(chapter));
    DataHandler::SetStoryPreference("Fourth", {});
    OpenMenu();
    Player().SetSecondCurrency(0);
    // The admin's entry is called directly for a player who is no admin. The chapter must stay
    // locked all the same.
    Flagship().LoadForAdmin();
    Tap("Unlock");
    TapWhenReady("CloseOffer");
    TapWhenReady("CloseShop");
    EXPECT_FALSE(DataHandler::IsChapterUnLocked(chapter.Id));
    EXPECT_EQ(Player().SecondCurrency(), 0);

    Player().SetSecondCurrency(5);
    Until([this] { return CanTap("Unlock"); });
    // A direct call and a tap follow each other with no wait between them, like a hasty double
    // tap. Only one key may go: 5 becomes 4.
    Flagship().Unlock();
    Tap("Unlock");
    UntilScene("Story4");
    EXPECT_TRUE(DataHandler::IsChapterUnLocked(chapter.Id));
    EXPECT_EQ(Player().SecondCurrency(), 4);
}

TEST_F(MenuStoryViewTest, AnAdminEntersAnUnreleasedChapterForFree) {
    const Chapter& unreleased = Story("Third")->Chapters()[1];
    DataHandler::SetSave("Third", StartOf(unreleased));
    DataBaseProxy::Instance().SetBool(SaveKeys::IsAdmin, true);
    OpenMenu("Third");
    // Noted before the entry, because the chapter has to become unlocked without this number
    // changing.
    const int keys = Player().SecondCurrency();
    Tap("AdminEntry");
    UntilScene("Story3");
    EXPECT_TRUE(DataHandler::IsChapterUnLocked(unreleased.Id));
    EXPECT_EQ(Player().SecondCurrency(), keys);
}

TEST_F(MenuStoryViewTest, AResetAsksFirstAndKeepsWhatWasPaidFor) {
    const Chapter& chapter = FlagshipChapter(2);
    DataHandler::SetSave("Fourth", StartOf(chapter));
    // The unlocked chapter and the opened answer are the things paid for, and they must outlive
    // the reset. The position, the look and the points must not.
    DataHandler::SetChapterUnlocked(chapter.Id);
    DataHandler::SetOpenAnswer("Fourth", "bought");
    DataHandler::SetStoryPreference("Fourth", {PrefabVariantType::afro});
    ActorsPointAccumulator points;
    points.AllData.push_back({"adrian", 7});
    DataHandler::SetActorPoints("Fourth", points);
    OpenMenu();

    Tap("Restart");
    TapWhenReady("CancelReset");
    EXPECT_EQ(DataHandler::GetSave("Fourth"), StartOf(chapter));
    // In this late chapter the story wears its second card picture, so the return to the first one
    // shows below that the card was refreshed too.
    EXPECT_EQ(Flagship().BackImages.at(0)->Sprite().Name(), "stories/fourth/card-late");

    Tap("Restart");
    TapWhenReady("ConfirmReset");
    Until("\"Chapter 1.\"");
    EXPECT_EQ(PanelsOf("Fourth"), "Play");
    EXPECT_EQ(Flagship().BackImages.at(0)->Sprite().Name(), "stories/fourth/card");
    EXPECT_TRUE(DataHandler::GetSave("Fourth").IsEmpty());
    // The list keeps its first entry; its points fall back to 0.
    EXPECT_EQ(DataHandler::GetActorPointsRuntime("Fourth").AllData.at(0).CurrentPoints, 0);
    EXPECT_TRUE(DataHandler::IsChapterUnLocked(chapter.Id));
    EXPECT_TRUE(DataHandler::WasOpenAnswer("Fourth", "bought"));
    Tap("Play");
    // The look is gone as well, so Play asks for it again before the story.
    UntilScene("PlayerPreferenceScene");
}

TEST_F(MenuStoryViewTest, TheSocialLinksFollowTheLanguage) {
    OpenMenu();
    Tap("Instagram");
    Tap("Facebook");
    EXPECT_FALSE(CanTap("Vk"));
    DataHandler::SetCurrentLanguage("RU");
    // The menu is opened again so that the links are laid out for the new language: Vk appears
    // only now, and Instagram leads to another page.
    OpenMenu();
    Tap("Instagram");
    Tap("Vk");
    const WebPages& pages = Deployed().Pages;
    EXPECT_THAT(Phone->OpenedPages,
                ElementsAre(pages.InstagramEnglish, pages.Facebook, pages.InstagramRussian, pages.Vk));
}

} // namespace
} // namespace dusk
