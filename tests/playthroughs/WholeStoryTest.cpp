/*
 * Reads whole stories as a player who pays for nothing and checks that texts are shown, lines do
 * not repeat, and the final purse and ending are right. Each parameter names a story, a language
 * and, where it matters, a look and a favourite actor. SetUp hands the reader two functions, one
 * to choose answers and one to browse the wardrobe, and opens the story's card. The test then
 * takes each available chapter from its card through its lines to its end screen, while a
 * proofreader keeps track of the texts seen.
 */
#include "content/text/Language.h"
#include "support/Proofreader.h"
#include "support/RoutingFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

using enum PrefabVariantType;

struct Reading {
    const char* Name;
    const char* StoryId;
    /// The system's.
    const char* Language;
    /// For a story that offers the choice.
    std::optional<PrefabVariantType> Look = std::nullopt;
    /// Of the free answers, the first with most points for this actor is taken.
    std::string Favourite = {};
    /// The scene that those answers must lead to.
    std::string Ending = {};

    // GoogleTest finds this by argument type and prints the reading's name in messages instead of
    // its raw bytes.
    friend void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.Name; }
};

// An actor whom the answer does not mention counts as zero points, so such an answer loses to one
// that gives a point.
int PointsFor(const std::string& actorId, const Answer& answer) {
    const auto& points = answer.ActorsPointAccumulator.AllData;
    const auto found = std::ranges::find(points, actorId, &ActorAccumulator::Id);
    return found == points.end() ? 0 : found->CurrentPoints;
}

// Starts from the first free answer and moves on only for a strictly higher score, so the earlier
// one wins a tie. With free answers worth 1, 3 and 3 points, the second is taken; a paid answer
// worth 5 would be skipped.
int BestFreeAnswer(const std::string& actorId, const Sentence& line) {
    const auto& answers = line.Answers();
    int best = StoryReader::FirstFreeAnswer(line);
    for (int position = best + 1; position < answers.Count(); ++position) {
        const Answer& answer = answers[position];
        if (answer.AmountDiamodsToOpen == 0 && PointsFor(actorId, answer) > PointsFor(actorId, answers[best])) {
            best = position;
        }
    }
    return best;
}

/// A new player who pays for nothing reads one story from its card to the end of what is released.
class WholeStoryTest : public RoutingFixture, public testing::WithParamInterface<Reading> {
protected:
    static Asset<ContentGraph> Book() { return Story(GetParam().StoryId); }

    void SetUp() override {
        // Set before the launch, so that the game starts in this language.
        Phone->Language = GetParam().Language;
        Reader.Choose = [](const Sentence& line) { return BestFreeAnswer(GetParam().Favourite, line); };
        Reader.InWardrobe = [this] { BrowseWardrobe(); };
        LaunchToFirstChoice();
        // Compares two yes-or-no values: the game is in Russian exactly when the phone is. A
        // failure here keeps the test body from running.
        ASSERT_EQ(PlayerLanguage::Current() == PlayerLanguage::Russian, Phone->Language == "ru");
        DataHandler::SetRuntimeStoryId(GetParam().StoryId);
        Scenes().Load(SceneName::MainMenu);
    }

    void EnterFromCard(const Chapter& chapter) {
        UntilText(chapter.Header2Id);
        UntilText(chapter.DescriptionId);
        // The first chapter is simply played; later ones have to be unlocked.
        TapWhenReady(chapter.IsFirst ? "Play" : "Unlock");
        // The other look is shown first, so one step leads to this one.
        if (chapter.IsFirst && GetParam().Look == afro) {
            TapWhenReady("NextLook");
        }
        Reader.UntilStory();
        if (GetParam().Look) {
            EXPECT_EQ(Player().Preferences().ActorVariant, GetParam().Look);
        }
    }

    // Reads one line a round until the reader says that the chapter is over. The position is
    // checked before each line, so slipping into another chapter early is caught.
    void Read(const Chapter& chapter) {
        for (bool goesOn = true; goesOn;) {
            const ProgressData position = StoryReader::Position();
            ASSERT_EQ(Book()->FindChapter(position.CurrentChapter)->Name, chapter.Name);
            const Sentence& line = StoryReader::CurrentLine();
            // The set lives as long as the test, so a line that returns in a later chapter is
            // caught too.
            ASSERT_TRUE(_linesRead.insert(line.Id).second) << "a line came twice: " << Text(line.Id);
            ScenesRead.insert(chapter.FindSceneDialog(position.CurrentScene)->Name);
            if (line.IsMessage) {
                UntilText(line.MessageTextId);
            }
            goesOn = Reader.ReadLine();
            // Checked after the line has been read, because its popup and answers may appear only
            // while it is being read.
            ExpectShownWhole(line);
        }
    }

    void LeaveThroughEndScreen(const Chapter& chapter) {
        for (const std::string& id : {chapter.EndChapter_header, chapter.EndChapter_text1, chapter.EndChapter_text2,
                                      chapter.EndChapter_text3}) {
            UntilText(id);
        }
        // The advert is optional here: the wait accepts either button, and the advert is watched
        // only if it is offered.
        Until([&] { return CanTap("WatchAdvert") || CanTap("NextChapter"); }, "a way on from the end of the chapter");
        if (CanTap("WatchAdvert")) {
            Tap("WatchAdvert");
            TapWhenReady("CloseAdvert");
        }
        TapWhenReady("NextChapter");
        UntilScene(SceneName::MainMenu);
    }

    StoryReader Reader{*this};
    std::set<std::string> ScenesRead;

private:
    static std::string Text(const std::string& id) { return Book()->GetGamePlayLanguage()->GetText(id); }

    void UntilText(const std::string& id) { Until('"' + Text(id) + '"'); }

    // Gathers the line, its popup if it has one, and its answers, those not chosen included, and
    // asks whether the proofreader has seen each text.
    void ExpectShownWhole(const Sentence& line) const {
        std::vector<std::string> ids{line.Id};
        if (line.IsPopup) {
            ids.push_back(line.PopupTextId);
        }
        for (const Answer& answer : line.Answers()) {
            ids.push_back(answer.Id);
        }
        for (const std::string& id : ids) {
            EXPECT_TRUE(_proofreader.HasSeen(Text(id))) << "never shown: " << Text(id);
        }
    }

    void BrowseWardrobe() {
        const CosmeticsConfig& items = *Book()->CosmeticsConfig;
        // Steps as often as the longer list has items: five dresses and three hairstyles give five
        // taps.
        for (std::size_t turn = 0; turn < std::max(items.DressItems.size(), items.HairItem.size()); ++turn) {
            TapWhenReady("NextItem");
        }
    }

    Proofreader _proofreader{*this};
    std::set<std::string> _linesRead;
};

TEST_P(WholeStoryTest, IsReadToItsEndWithEveryTextInItsBox) {
    int rewards = 0;
    for (const Chapter& chapter : Book()->Chapters()) {
        if (chapter.IsAvailable) {
            EnterFromCard(chapter);
            // An assertion inside Read leaves only Read. This wrapper ends the test as well, so
            // the end screen is not awaited in a chapter that was never finished.
            ASSERT_NO_FATAL_FAILURE(Read(chapter));
            LeaveThroughEndScreen(chapter);
            rewards += chapter.EndChapter_amount;
        }
    }
    Until(Book()->IsStoryContentFull ? "Finished" : "ToBeContinued");
    Wait(1);

    // Only free answers were taken, so the gems must be the starting amount plus the reward of
    // each chapter read.
    EXPECT_EQ(Player().HardCurrency(), Player().DesignConfig->DefaultHardCurrency + rewards);
    if (!GetParam().Ending.empty()) {
        EXPECT_THAT(ScenesRead, testing::Contains(GetParam().Ending));
        // The names form a set, so this means that exactly one ending scene was visited, however
        // many lines it had.
        EXPECT_THAT(ScenesRead, testing::Contains(testing::StartsWith("ending-")).Times(1));
    }
}

// The first story is read three times with different favourites, each of which must lead to its
// own ending. The names become test names, so they must be unique and hold no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Shipped, WholeStoryTest,
    testing::Values(Reading{"DuskmirrorToAdrianInEnglish", "Fourth", "en", white, "adrian", "ending-adrian"},
                    Reading{"DuskmirrorToKaiInRussian", "Fourth", "ru", afro, "kai", "ending-kai"},
                    Reading{"DuskmirrorToCourageInRussian", "Fourth", "ru", white, "courage", "ending-courage"},
                    Reading{"HalcyonInEnglish", "CurrentProgressData", "en", afro},
                    Reading{"HalcyonInRussian", "CurrentProgressData", "ru", white},
                    Reading{"CinnamonInEnglish", "Second", "en"}, Reading{"CinnamonInRussian", "Second", "ru"},
                    Reading{"CompassInEnglish", "Third", "en"}, Reading{"CompassInRussian", "Third", "ru"},
                    Reading{"ExpressInEnglish", "Fifth", "en"}, Reading{"ExpressInRussian", "Fifth", "ru"},
                    Reading{"FernFlowerInEnglish", "Sixth", "en"}, Reading{"FernFlowerInRussian", "Sixth", "ru"}),
    [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace dusk
