/*
 * Decides where a tap or an answer leads and returns it as a StoryMove for the caller to apply.
 * AfterTap and AfterAnswer choose a branch by the flags on the sentence, scene, chapter or answer,
 * and the branches meet in a few builders for sentences, scenes, chapters and the book's end.
 * Missing records throw through Require, and Checked tests the finished target, so a move that
 * comes back points at a sentence that exists.
 */
#include "story/dialog/StoryMoves.h"

#include "story/dialog/PointsRouting.h"

#include <fmt/format.h>

namespace dusk {
namespace {

using Counter = StoryMove::Counter;
using Ending = StoryMove::Ending;

template <class T>
const T& Require(const Ref<T>& record, std::string_view what, std::string_view id) {
    if (!record) {
        throw DataError(fmt::format("the story has no {} \"{}\"", what, id));
    }
    return *record;
}

// The IsLast flag decides, not the place in the list. If several are flagged the first counts, and
// if none is, Require throws.
template <class T>
const T& RequireLast(const ContentList<T>& list, std::string_view what, std::string_view parentId) {
    const auto found = std::ranges::find_if(list, &T::IsLast);
    return Require(Ref<T>(found == list.end() ? nullptr : &*found), what, parentId);
}

const SceneDialog& FirstScene(const Chapter& chapter) {
    return Require(chapter.GetFirst(), "first scene in chapter", chapter.Id);
}

// Looks the first sentence up now and stores its real id, unlike the moves below that leave the
// sentence id empty.
ProgressData StartOf(const Chapter& chapter, const SceneDialog& scene) {
    return {chapter.Id, scene.Id, Require(scene.GetFirst(), "first sentence in scene", scene.Id).Id};
}

} // namespace

// The position must resolve to a chapter, scene and sentence, as each is dereferenced here. Only
// references are kept, so the content must outlive this object.
StoryMoves::StoryMoves(const ContentContainer& content, const ProgressData& current)
    : _content(content),
      _chapter(*content.GetChapter(current.CurrentChapter)),
      _scene(*content.GetScene(current)),
      _sentence(*content.GetSentence(current)) {}

StoryMove StoryMoves::AfterTap(const ActorsPointAccumulator& playerPoints) const {
    // Leaving a scene reports the sentence only when points choose the route. FollowPoints sets
    // that itself.
    if (_sentence.IsLast) {
        return Checked(LeaveScene(playerPoints));
    }
    StoryMove move = Checked(MoveToNextSentence());
    move.ReportsSentence = true;
    return move;
}

StoryMove StoryMoves::AfterAnswer(const Answer& answer) const {
    // Checks every actor that the answer gives points to before a move is worked out, so an
    // unknown id throws before the caller gets anything to apply.
    for (const ActorAccumulator& points : answer.ActorsPointAccumulator.AllData) {
        if (!_content.ContentGraph().AllActors->Find(points.Id)) {
            throw DataError(fmt::format("the story has no actor \"{}\"", points.Id));
        }
    }
    StoryMove move = Checked(FollowAnswer(answer));
    move.ReportsSentence = true;
    return move;
}

StoryMove StoryMoves::LeaveScene(const ActorsPointAccumulator& playerPoints) const {
    // The order sets the precedence: the end of the chapter beats routing by points, which beats a
    // chapter jump, and NextId is used last.
    if (_scene.IsLast) {
        return FinishChapter();
    }
    if (_scene.ActorsPointAccumulator.IsMoveToProgress) {
        return FollowPoints(playerPoints);
    }
    return _scene.MoveToNextChapter ? JumpToChapter(_scene.NextChapter) : MoveToNextScene();
}

StoryMove StoryMoves::FollowPoints(const ActorsPointAccumulator& playerPoints) const {
    const ActorsPointAccumulator& routing = _scene.ActorsPointAccumulator;
    const std::size_t winner = RouteByPoints(_scene, playerPoints);
    const ActorAccumulator& route = routing.AllData[winner];

    // Within the chapter the sentence id stays empty for GetSentence to resolve, which Checked
    // confirms. No counter is raised for such a move.
    StoryMove move = route.MoveToNextChapter
                         ? JumpToChapter(route.ProgressData.CurrentChapter)
                         : StoryMove{{_chapter.Id, RequireScene(route.ProgressData.CurrentScene).Id, ""}};
    move.ReportsSentence = true;
    // Awards pair with routes by index, and the list may be shorter: with two awards, winner 1
    // gets the second and winner 2 gets none.
    if (winner < routing.ExtraPointsOnMove.size()) {
        move.Award = routing.ExtraPointsOnMove[winner].Data;
    }
    return move;
}

StoryMove StoryMoves::FollowAnswer(const Answer& answer) const {
    if (answer.IsEnd) {
        // Outside the last scene, an ending answer targets the current sentence again, so the
        // reading position stays put.
        return _scene.IsLast ? FinishChapter() : StoryMove{{_chapter.Id, _scene.Id, _sentence.Id}};
    }
    // A chapter flag without a chapter id is passed over, and the answer's scene or sentence is
    // used.
    if (answer.MoveToNextChapter && !answer.NextChapter.empty()) {
        return JumpToChapter(answer.NextChapter);
    }
    if (answer.MoveToNextScene) {
        return {StartOf(_chapter, RequireScene(answer.NextScene)), Counter::Scene};
    }
    // The id is taken as written. Checked rejects it if the scene has no such sentence.
    return {{_chapter.Id, _scene.Id, answer.NextSentence}, Counter::Sentence};
}

StoryMove StoryMoves::FinishChapter() const {
    return _chapter.IsLast ? EndOfBook() : MoveToNextChapter();
}

StoryMove StoryMoves::JumpToChapter(const std::string& id) const {
    const Chapter& chapter = RequireChapter(id);
    return chapter.IsLast ? EndOfBook() : MoveAndSetCurrentChapter(chapter);
}

StoryMove StoryMoves::MoveToNextSentence() const {
    // An ignored scene is left at once, even with sentences still to come.
    if (_scene.IsIgnore) {
        return SkipIgnoredScene();
    }
    const Ref<Sentence> next = _content.GetSentence({_chapter.Id, _scene.Id, _sentence.NextSentence});
    return {{_chapter.Id, _scene.Id, Require(next, "sentence", _sentence.NextSentence).Id}, Counter::Sentence};
}

StoryMove StoryMoves::MoveToNextScene() const {
    if (_scene.IsIgnore) {
        return SkipIgnoredScene();
    }
    return {
        .Target = StartOf(_chapter, RequireScene(_scene.NextId)), .Counts = Counter::Scene, .StopsExtraSound = true};
}

StoryMove StoryMoves::MoveToNextChapter() const {
    return MoveAndSetCurrentChapter(RequireChapter(_chapter.NextId));
}

StoryMove StoryMoves::MoveAndSetCurrentChapter(const Chapter& chapter) const {
    const SceneDialog& first = FirstScene(chapter);
    if (auto skip = first.IsIgnore ? ForceMoveToNextScenePoint() : std::nullopt) {
        return *std::move(skip);
    }
    return {.Target = StartOf(chapter, first),
            .Counts = Counter::Chapter,
            .Ends = Ending::Chapter,
            .StopsExtraSound = true};
}

StoryMove StoryMoves::EndOfBook() const {
    // Walks down by the IsLast flags, so the save comes to rest on the book's closing sentence
    // wherever the ending was triggered.
    const Chapter& chapter = RequireLast(_content.ContentGraph().Chapters(), "last chapter in", _content.StoryId());
    const SceneDialog& scene = RequireLast(chapter.SceneDialogs(), "last scene in chapter", chapter.Id);
    const Sentence& sentence = RequireLast(scene.Sentences(), "last sentence in scene", scene.Id);
    return {.Target = {chapter.Id, scene.Id, sentence.Id}, .Ends = Ending::Book, .StopsExtraSound = true};
}

std::optional<StoryMove> StoryMoves::ForceMoveToNextScenePoint() const {
    if (_scene.MoveToNextChapter) {
        const Chapter& chapter = RequireChapter(_scene.NextChapter);
        const SceneDialog& scene = chapter.SceneDialogs().Front();
        return StoryMove{.Target = {chapter.Id, scene.Id, scene.Sentences().Front().Id}, .Ends = Ending::Chapter};
    }
    // Tested here because an unknown NextId is no error: the caller gets nothing and chooses
    // another way on.
    if (_chapter.SceneDialogs().Find(_scene.NextId)) {
        return StoryMove{{_chapter.Id, _scene.NextId, ""}};
    }
    return std::nullopt;
}

StoryMove StoryMoves::SkipIgnoredScene() const {
    auto skip = ForceMoveToNextScenePoint();
    // With no scene or chapter to skip to, the chapter counts as finished, which may end the book.
    return skip ? *std::move(skip) : FinishChapter();
}

const Chapter& StoryMoves::RequireChapter(const std::string& id) const {
    return Require(_content.ContentGraph().Chapters().Find(id), "chapter", id);
}

// Searches the current chapter only, so the result can be paired with _chapter's id in a target.
const SceneDialog& StoryMoves::RequireScene(const std::string& id) const {
    return Require(_content.GetScene(_chapter.Id, id), "scene", id);
}

StoryMove StoryMoves::Checked(StoryMove move) const {
    Require(_content.GetSentence(move.Target), "first sentence in scene", move.Target.CurrentScene);
    return move;
}

} // namespace dusk
