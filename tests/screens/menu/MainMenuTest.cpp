/*
 * Drives the main menu through its tabs and pages as a player would, then looks at what stands on
 * the canvas, what was saved and which scene came up. The first tests cover the opening page, the
 * ring of seven tabs and the renderer's silence while nothing moves. The later ones start stories,
 * measure the texts of the chapter cards and follow chains of ignored scenes. Story pages count
 * from one, while StoryIds and chapter lists count from zero.
 */
#include "screens/menu/MainMenu.h"

#include "content/text/Language.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Raycast.h"
#include "screens/MenuFixture.h"
#include "screens/menu/StoryUiItem.h"

#include <set>

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MainMenuTest : public MenuFixture {
protected:
    /// Where the tabs stand, by name.
    static std::map<std::string, float> TabPlaces() {
        // Keyed by object name, so a test can ask for a tab by its number whatever order the scene
        // search returns.
        std::map<std::string, float> places;
        for (const StoryUiItem* tab : Scenes().FindAll<StoryUiItem>()) {
            places[tab->GetObject().Name()] = tab->GetTransform().Position().x;
        }
        return places;
    }

    /// The large pictures that a frame would have to decode.
    static std::set<std::string> CardsInView() {
        // A set drops a picture that is placed twice and sorts the names, so the expected lists
        // are written in alphabetical order.
        std::set<std::string> names;
        for (const PlacedGraphic& placed : PlaceVisibleGraphics(DefaultWindowSize)) {
            const auto* image = dynamic_cast<const Image*>(placed.Element);
            if (image && (image->Sprite().Name().ends_with("/card") || image->Sprite().Name().ends_with("/portrait"))) {
                names.insert(image->Sprite().Name());
            }
        }
        return names;
    }
};

TEST_F(MainMenuTest, OpensAtOnceOnTheStoryEnteredLastAndShowsNoOtherPage) {
    DataHandler::SetRuntimeStoryId("Second");
    Scenes().Load("MainMenu");
    // One step is all the menu gets: the right page must stand there at once, with no neighbour's
    // pictures in view on the way.
    Step();
    EXPECT_THAT(CardsInView(), ElementsAre("characters/polina/portrait", "stories/second/card"));
    EXPECT_TRUE(Scenes().Find<MainMenu>()->MainMenuAudioSource->IsPlaying());

    // An id that matches no story falls back to the fourth page.
    OpenMenu("a story of some other version");
    EXPECT_THAT(MarkedTabs(), ElementsAre(4));
    EXPECT_TRUE(CanTap("Page4/State/Play"));
}

TEST_F(MainMenuTest, TheCarouselGoesRoundBothWaysAndAlwaysSettlesCentred) {
    OpenMenu();
    // The order mixes short and long ways in both directions, taps the centred tab again (4, 4)
    // and crosses the seam between 1 and 7 at the end.
    for (const int number : {7, 3, 6, 2, 5, 1, 4, 4, 1, 5, 2, 6, 3, 2, 1, 7}) {
        SCOPED_TRACE(number);
        Tap(fmt::format("Tab{}", number));
        Wait(1.1f);

        const auto places = TabPlaces();
        for (int offset = -3; offset <= 3; ++offset) {
            // Tabs stand 180 units apart, with three on either side of the chosen one, and wrap
            // from 7 to 1. With number 7 and offset 1, (7 + 6 + 1) % 7 + 1 gives Tab1 at 180; with
            // number 1 and offset -3, (1 + 6 - 3) % 7 + 1 gives Tab5 at -540.
            EXPECT_NEAR(places.at(fmt::format("Tab{}", (number + 6 + offset) % 7 + 1)), 180.0f * offset, 0.01f);
        }
        EXPECT_THAT(MarkedTabs(), ElementsAre(number));
        EXPECT_EQ(CardsInView().size(), 2U);
    }
}

TEST_F(MainMenuTest, AStillMenuDrawsNothing) {
    Window window(Window::Offscreen{});
    Renderer renderer(window);
    OpenMenu();
    Tap("Tab6");
    Wait(3);
    // The move to the sixth page has to be drawn once first, or the loop below would meet that
    // picture as a change.
    Until([&] { return renderer.DrawIfChanged(); }, "a picture");

    for (int frame = 0; frame < 600; ++frame) {
        Step();
        ASSERT_FALSE(renderer.DrawIfChanged()) << "frame " << frame;
    }
}

TEST_F(MainMenuTest, EachPageStartsItsOwnStoryAndTheMenuComesBackOnIt) {
    for (int number = 1; number <= 6; ++number) {
        // With a stored look, Play leads straight into the story instead of the scene where the
        // look is chosen.
        DataHandler::SetStoryPreference(StoryIds.at(number - 1), {});
    }
    OpenMenu();
    for (int number = 1; number <= 6; ++number) {
        Tap(fmt::format("Tab{}", number));
        Tap("Play");
        UntilScene(fmt::format("Story{}", number));
        TapWhenReady("OpenQuickMenu");
        Tap("ToMainMenu");
        UntilScene("MainMenu");
        Wait(0.5f);
        EXPECT_THAT(MarkedTabs(), ElementsAre(number));
    }
}

TEST_F(MainMenuTest, EveryChaptersTextsFitItsCardInBothLanguages) {
    for (const std::string& storyId : StoryIds) {
        const ContentGraph& story = *Story(storyId);
        for (const Chapter& chapter : story.Chapters()) {
            for (const std::string& language : DataHandler::Languages()) {
                DataHandler::SetCurrentLanguage(language);
                DataHandler::SetSave(story.StoryId, StartOf(chapter));
                OpenMenu(story.StoryId);
                // The menu is read only once this chapter's own description stands on the card; a
                // target in quotes is looked up by its text.
                Until('"' + story.FindLanguage(language)->GetText(chapter.DescriptionId) + '"');
                for (const Label* label : VisibleLabels()) {
                    EXPECT_FALSE(label->Overflows() || label->HasMissingGlyphs() || label->Text() == MissingText)
                        << label->GetObject().Path() << ": " << label->Text();
                }
            }
        }
    }
}

TEST_F(MainMenuTest, AStartSkipsIgnoredScenesButNeverBackwardsOrForEver) {
    // Not const, because the test rewires the scenes of the loaded story itself.
    ContentGraph& story = *Story("Fourth");
    const Chapter& chapter = story.Chapters()[0];
    const ContentList<SceneDialog>& scenes = chapter.SceneDialogs();
    // The sentence "kept" belongs to no real line. It shows that a skip changes the chapter and
    // the scene but carries the sentence along.
    const auto at = [&](int scene) { return ProgressData{chapter.Id, scenes[scene].Id, "kept"}; };
    const auto startFrom = [&](const ProgressData& position) {
        DataHandler::SetSave(story.StoryId, position);
        MainMenu::CheckForIsIgnore(story);
        return DataHandler::GetSave(story.StoryId);
    };
    // Scenes 0 and 1 are both ignored and linked in a row, so a start at 0 has to pass two of them
    // and ends at 2.
    scenes[0].IsIgnore = scenes[1].IsIgnore = true;
    scenes[0].NextId = scenes[1].Id;
    scenes[1].NextId = scenes[2].Id;
    EXPECT_EQ(startFrom(at(0)), at(2));

    scenes[1].NextId = "";
    EXPECT_EQ(startFrom(at(0)), at(1)) << "the chapter's last scene";

    // Now 0 leads to 1 and 1 back to 0. The search must end, leave the save where it was and log
    // one error about the cycle.
    scenes[1].NextId = scenes[0].Id;
    EXPECT_EQ(startFrom(at(0)), at(0));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("cycle")));

    const Chapter& later = story.Chapters()[2];
    // Scene 1 still names scene 0 as its next, so the move to another chapter has to win over that
    // link. The way leads from scene 0 through scene 1 to the first scene of the third chapter,
    // this time by way of the Play button.
    scenes[1].MoveToNextChapter = true;
    scenes[1].NextChapter = later.Id;
    DataHandler::SetSave(story.StoryId, at(0));
    OpenMenu();
    Tap("Play");
    EXPECT_EQ(DataHandler::GetSave(story.StoryId), (ProgressData{later.Id, later.SceneDialogs().Front().Id, "kept"}));
}

} // namespace
} // namespace dusk
