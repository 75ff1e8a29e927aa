/*
 * Plays a reader who taps through the default story and measures the frames on the way. Open moves
 * the saved position to a chapter and loads the story, then ReadSentence runs frames until that
 * position changes or the chapter's end is shown, tapping whatever stands in the way. Counts and
 * frame times gather over the reader's whole life, across chapters, until Report sums them up.
 */
#include "bench/player/Reader.h"

#include "bench/LongStories.h"
#include "bench/ProcessFigures.h"
#include "bench/Statistics.h"
#include "content/ContentContainer.h"
#include "content/model/ContentGraph.h"
#include "content/model/StoryFiles.h"
#include "engine/core/GameTime.h"
#include "engine/data/AssetLoading.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataHandler.h"
#include "story/routing/SceneTransition.h"

namespace dusk {
namespace {

/// What may stand between the reader and the next sentence, the topmost first.
constexpr std::array Buttons{"DeclineLogin", "CloseWardrobe", "ClosePopup", "Answer1", "Answer2", "Answer3"};
constexpr const char* TapHint = "TapHint";
constexpr double SecondsBetweenTaps = 0.7;

// Chapter numbers in this file are indices into this list and not into the graph: if the graph
// starts with a generated chapter, number 0 is its second one.
std::vector<const Chapter*> WrittenChapters(const std::string& storyId) {
    std::vector<const Chapter*> chapters;
    for (const Chapter& chapter : FindAsset<ContentGraph>(GraphConfigName(storyId))->Chapters()) {
        if (!chapter.Name.starts_with(GeneratedChapterPrefix)) {
            chapters.push_back(&chapter);
        }
    }
    return chapters;
}

// Returned by value, so that ReadSentence can hold on to the old position and compare it with
// later ones.
ProgressData Position() {
    return DataHandler::GetSave(DefaultStoryId);
}

bool HasChapterEnded() {
    return Player::IsShown("EndOfChapter");
}

} // namespace

int Reader::ChapterCount() {
    return static_cast<int>(WrittenChapters(DefaultStoryId).size());
}

void Reader::TurnTo(const std::string& storyId, int chapter) {
    // Throws when the number is out of range. The chapter needs at least one scene with a
    // sentence, as the position is made from the first of each.
    const Chapter& opened = *WrittenChapters(storyId).at(chapter);
    const SceneDialog& scene = opened.SceneDialogs().Front();
    DataHandler::SetSave(storyId, {opened.Id, scene.Id, scene.Sentences().Front().Id});
}

void Reader::Open(int chapter) {
    _player.UntilScene(SceneName::MainMenu);
    // The position must be saved before the story is loaded, because loading is not told which
    // chapter to open.
    TurnTo(DefaultStoryId, chapter);
    SceneTransition::LoadStory(FindAsset<ContentGraph>(GraphConfigName(DefaultStoryId)));
    _player.Until([] { return Scenes().Active().Index == SceneIndex::FirstStory + StoryIndexOf(DefaultStoryId); },
                  "the story");
    _player.Step();
}

void Reader::UntilStill() {
    _player.Until([] { return Player::IsShown(TapHint); }, "a sentence without answers");
}

bool Reader::ReadSentence() {
    const ProgressData start = Position();
    // Until tests its condition before it steps. Without this frame the first test would record
    // the work of the frame that ended the previous sentence a second time.
    _player.Step();
    _player.Until(
        [&] {
            _frameWork.push_back(_player.LastWork());
            _report.PeakMemory = std::max(_report.PeakMemory, ResidentMebibytes());
            // The end of a chapter can show without a new position, so either one ends the
            // sentence.
            if (Position() != start || HasChapterEnded()) {
                return true;
            }
            if (Time().Elapsed() >= _nextTap) {
                // The time carries over to the next sentence, so two tries stay at least 0.7
                // seconds of game time apart even when the story moves on between them.
                _nextTap = Time().Elapsed() + SecondsBetweenTaps;
                TryToGoOn();
            }
            return false;
        },
        "the next sentence");
    CountPress(start, Position());
    return !HasChapterEnded();
}

void Reader::ReadToChapterEnd() {
    while (ReadSentence()) {
    }
}

void Reader::Close() {
    SceneTransition::LeaveStory(StoryIndexOf(DefaultStoryId));
    _player.UntilScene(SceneName::MainMenu);
}

ReadingReport Reader::Report() const {
    ReadingReport report = _report;
    report.Frames = static_cast<int>(_frameWork.size());
    // With nothing read this throws, before the division by the number of sentences below. Of 250
    // frames it gives the 248th in rising order, so two may be slower.
    report.Work99 = Percentile(_frameWork, 0.99);
    report.WorstWork = std::ranges::max(_frameWork);
    report.PressWork = _pressWork / report.Sentences;
    return report;
}

/// What is tapped has been drawn, so that a hurried reader fills the texture and glyph caches too.
void Reader::TryToGoOn() {
    // The search stops at the first button that takes the tap, so at most one tap is queued, and a
    // free Answer1 is preferred to Answer2.
    if (std::ranges::any_of(Buttons, Player::TryTap)) {
        _player.Draw();
    } else if (Player::IsShown(TapHint)) {
        _player.Draw();
        Player::TapScreen();
    }
}

void Reader::CountPress(const ProgressData& from, const ProgressData& to) {
    ++_report.Sentences;
    // Until does not step again once its condition holds, so the last work is still that of the
    // frame in which the story moved on.
    _pressWork += _player.LastWork();
    if (!HasChapterEnded()) {
        ContentContainer& content = *Scenes().Find<ContentContainer>();
        _report.SpeakerChanges += content.GetActorId(from) != content.GetActorId(to) ? 1 : 0;
        _report.SceneChanges += from.CurrentScene != to.CurrentScene ? 1 : 0;
    }
}

} // namespace dusk
