#pragma once

#include "content/ContentContainer.h"

#include <optional>

namespace dusk {

/// Where a press leads, and what goes with getting there.
struct StoryMove {
    enum class Counter { None, Sentence, Scene, Chapter };
    enum class Ending { None, Chapter, Book };

    ProgressData Target;
    /// The analytics counter to raise. A counted chapter is also reported as complete.
    Counter Counts = Counter::None;
    /// Anything but `None` opens the end-of-chapter screen.
    Ending Ends = Ending::None;
    bool StopsExtraSound = false;
    /// The sentence left behind is reported as finished.
    bool ReportsSentence = false;
    /// Points that the route awards.
    std::vector<ActorAccumulator> Award;
};

/// Works out the moves from one reading position. It changes nothing, so content that breaks the authoring rules ends
/// in a `DataError` with the player's save untouched.
class StoryMoves {
public:
    StoryMoves(const ContentContainer& content, const ProgressData& current);

    StoryMove AfterTap(const ActorsPointAccumulator& playerPoints) const;
    StoryMove AfterAnswer(const Answer& answer) const;

private:
    StoryMove LeaveScene(const ActorsPointAccumulator& playerPoints) const;
    StoryMove FollowPoints(const ActorsPointAccumulator& playerPoints) const;
    StoryMove FollowAnswer(const Answer& answer) const;
    StoryMove FinishChapter() const;
    /// A jump into the last chapter ends the book; only finishing the chapter before it enters it.
    StoryMove JumpToChapter(const std::string& id) const;

    StoryMove MoveToNextSentence() const;
    StoryMove MoveToNextScene() const;
    StoryMove MoveToNextChapter() const;
    StoryMove MoveAndSetCurrentChapter(const Chapter& chapter) const;
    StoryMove EndOfBook() const;
    /// Skips the rest of the scene. Nothing when that would lead nowhere.
    std::optional<StoryMove> ForceMoveToNextScenePoint() const;
    StoryMove SkipIgnoredScene() const;

    const Chapter& RequireChapter(const std::string& id) const;
    const SceneDialog& RequireScene(const std::string& id) const;
    /// The move, once it is known to arrive at a sentence.
    StoryMove Checked(StoryMove move) const;

    const ContentContainer& _content;
    const Chapter& _chapter;
    const SceneDialog& _scene;
    const Sentence& _sentence;
};

} // namespace dusk
