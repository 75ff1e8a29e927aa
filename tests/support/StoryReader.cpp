/*
 * Plays the story through the driver, taking from the player's save which sentence comes next
 * instead of keeping a place of its own. BeginAsNewPlayer and RestartIntoStory launch the game and
 * end in UntilStory; the reading methods need the story's scene to be up. For each sentence,
 * ReadLine visits the wardrobe if there is one, waits for the text, and then keeps trying the
 * right button until the save points elsewhere or the chapter's end is shown.
 */
#include "support/StoryReader.h"

#include "content/ContentContainer.h"
#include "content/model/ContentGraph.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataHandler.h"

namespace dusk {

namespace {

/// Far more than a chapter has: a story that goes in a circle ends the test instead of hanging it.
constexpr int MaxLines = 1000;

// The result of Find is dereferenced unchecked, so call this only while a scene that holds the
// container is loaded.
ContentContainer& Content() {
    return *Scenes().Find<ContentContainer>();
}

} // namespace

void StoryReader::BeginAsNewPlayer(std::string_view card, Look look) {
    _driver.Launch();
    _driver.TapWhenReady("Accept");
    _driver.UntilScene(SceneName::SelectStory);
    _driver.TapWhenReady(card);
    UntilStory(look);
}

void StoryReader::RestartIntoStory() {
    _driver.Launch();
    _driver.UntilScene(SceneName::MainMenu);
    _driver.TapWhenReady("Play");
    UntilStory();
}

void StoryReader::UntilStory(Look look) {
    const auto isInStory = [] {
        return Scenes().Active().Index == SceneIndex::FirstStory + StoryIndexOf(DataHandler::RuntimeStoryId());
    };
    // The look screen does not come up on every path, so this waits for whichever of the two
    // appears first.
    _driver.Until([&] { return isInStory() || _driver.CanTap("ChooseLook"); }, "the story or its look screen");
    if (!isInStory()) {
        _driver.Step();
        if (look == Look::Second) {
            _driver.TapWhenReady("NextLook");
        }
        _driver.Tap("ChooseLook");
        _driver.Until(isInStory, "the story");
    }
    _driver.Step();
}

std::string StoryReader::UntilLine() {
    std::string text = Content().GetLanguage()->GetText(CurrentLine().Id);
    // Without this check, the wait below would look for the placeholder instead of a real line.
    if (text == MissingText) {
        throw std::runtime_error("the line " + CurrentLine().Id + " has no text");
    }
    _driver.Until('"' + text + '"');
    return text;
}

bool StoryReader::ReadLine() {
    if (IsChapterOver()) {
        return false;
    }
    // The address of the sentence is its identity: `isPast` compares it with the address of the
    // sentence that the save points at by then.
    const Sentence& line = CurrentLine();
    // A popup's line opens the wardrobe only as it ends, so that one is met over the following line.
    const bool opensWardrobe = !line.IsPopup && !(line.OpenDress.empty() && line.OpenHair.empty());
    // The second condition catches the wardrobe that a popup's line left open.
    if (opensWardrobe || _driver.IsShown("DressingRoom")) {
        VisitWardrobe();
    }
    Read.push_back(UntilLine());

    // Chosen once, before the wait, so that `Choose` is not asked again at each try.
    const std::string button = ButtonFor(line);
    const auto isPast = [&] { return IsChapterOver() || &CurrentLine() != &line; };
    _driver.Until(
        [&] {
            // The end of the chapter is checked before the save's line is looked up, and again
            // after a tap, which may already have moved the story on.
            if (!isPast()) {
                TryToContinue(button);
            }
            return isPast();
        },
        "a way past \"" + Read.back() + '"');
    return !IsChapterOver();
}

void StoryReader::ReadLines(int count) {
    // Once the chapter is over, the remaining calls return at once, so `Read` may grow by fewer
    // than `count` texts.
    for (int read = 0; read < count; ++read) {
        ReadLine();
    }
}

void StoryReader::ReadToChapterEnd() {
    for (int read = 0; ReadLine(); ++read) {
        if (read == MaxLines) {
            throw std::runtime_error("the chapter does not end");
        }
    }
}

ProgressData StoryReader::Position() {
    return DataHandler::GetSave(DataHandler::RuntimeStoryId());
}

const Sentence& StoryReader::CurrentLine() {
    return *Content().GetSentence(Position());
}

// Positions count from 0. A line without answers throws too, which is why ButtonFor looks for that
// case first.
int StoryReader::FirstFreeAnswer(const Sentence& line) {
    for (int position = 0; position < line.Answers().Count(); ++position) {
        if (line.Answers()[position].AmountDiamodsToOpen == 0) {
            return position;
        }
    }
    throw std::runtime_error("the line " + line.Id + " has no free answer");
}

bool StoryReader::IsChapterOver() const {
    return _driver.IsShown("EndOfChapter");
}

void StoryReader::VisitWardrobe() {
    _driver.Until([&] { return _driver.CanTap("CloseWardrobe"); }, "the wardrobe");
    CallIfSet(InWardrobe);
    // The callback may have closed the wardrobe itself, so the button is checked again before the
    // tap.
    if (_driver.CanTap("CloseWardrobe")) {
        _driver.Tap("CloseWardrobe");
    }
    _driver.UntilGone("DressingRoom");
}

std::string StoryReader::ButtonFor(const Sentence& line) const {
    if (line.IsPopup) {
        return "ClosePopup";
    }
    if (line.Answers().IsEmpty()) {
        return {};
    }
    const int position = Choose(line);
    // Buttons count from 1: position 1 gives "Answer2" if it is free and "PaidAnswer2" if it has a
    // price.
    return (line.Answers()[position].AmountDiamodsToOpen > 0 ? "PaidAnswer" : "Answer") + std::to_string(position + 1);
}

// Makes at most one tap a call. A login prompt is declined first, and the story's own button has
// its turn on a later call.
void StoryReader::TryToContinue(const std::string& button) {
    if (_driver.CanTap("DeclineLogin")) {
        _driver.Tap("DeclineLogin");
    } else if (button.empty() && _driver.IsShown("TapHint")) {
        _driver.TapScreen();
    } else if (!button.empty() && _driver.CanTap(button)) {
        _driver.Tap(button);
    }
}

} // namespace dusk
