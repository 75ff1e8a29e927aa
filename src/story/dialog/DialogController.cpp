/*
 * Runs the story loop from one saved position to the next. A press is first planned as a move,
 * then paid for, then credited with points and unlocks; only after that is the new position saved
 * and shown. Showing happens in a single routine, which each new view stops and replaces, and
 * which reports the sentence's start once it is displayed. `_isEnd` closes the loop: once an
 * ending has opened, presses and view updates return at once.
 */
#include "story/dialog/DialogController.h"

#include "playerdata/DataBaseProxy.h"
#include "story/dialog/PointsAnnouncement.h"
#include "story/routing/SceneTransition.h"
#include "story/skins/ChosenLook.h"

namespace dusk {
namespace {

// Ids that match no item are skipped. Items are unlocked for the runtime story, which `OnInit` has
// set by then.
void Unlock(const std::vector<std::string>& ids, const std::vector<CosmeticItem>& items) {
    for (const std::string& id : ids) {
        if (const CosmeticItem* item = FindItem(items, id)) {
            item->SetUnlocked(DataHandler::RuntimeStoryId());
        }
    }
}

} // namespace

void DialogController::OnInit() {
    DataHandler::SetRuntimeStoryId(_content->StoryId());
    // Each subscription needs its counterpart in `OnDestroy`, or the bus would keep a handler of a
    // destroyed controller.
    _signalBus->Sub(this, &DialogController::OnPressAnswer);
    _signalBus->Sub(this, &DialogController::OnUpdateCharacterView);
    _signalBus->Sub(this, &DialogController::OnStopStoryMusic);
}

void DialogController::OnDestroy() {
    if (_signalBus) {
        _signalBus->UnSub(this, &DialogController::OnPressAnswer);
        _signalBus->UnSub(this, &DialogController::OnUpdateCharacterView);
        _signalBus->UnSub(this, &DialogController::OnStopStoryMusic);
    }
}

// The first sentence waits for the end of the first frame. By then the popup presenter, the wardrobe and the fade have
// started, wherever they stand in the scene, and cannot wipe what it shows.
void DialogController::LateUpdate() {
    // The flag is cleared before `Begin` runs, so the story begins once for each `OnStart`, even
    // if `Begin` throws.
    if (std::exchange(_isAboutToBegin, false)) {
        Begin();
    }
}

void DialogController::Begin() {
    CheckForAvailableContent();
    const ProgressData position = _dataHandler->Save();
    const SceneDialog& scene = *_content->GetScene(position);
    // Resuming in the middle of a chapter does not count as starting it; both the scene and the
    // sentence have to be first.
    if (scene.IsFirst && _content->GetSentence(position)->IsFirst) {
        _analytics->SendStartChapter(_content->ChapterIndex(*_content->GetChapter(position.CurrentChapter)));
    }
    UpdateView(!scene.IsIgnore, false, true);
}

void DialogController::CheckForAvailableContent() const {
    if (!DataBaseProxy::Instance().IsAdmin() &&
        !_content->GetChapter(_dataHandler->Save().CurrentChapter)->IsAvailable) {
        SceneTransition::OpenMainMenu();
    }
}

void DialogController::OnPressAnswer(const OnPressAnswerSignal& obj) {
    if (_isEnd) {
        return;
    }
    CheckForAvailableContent();
    const ProgressData current = _dataHandler->Save();
    const Sentence& sentence = *_content->GetSentence(current);
    // An empty id is a plain tap and leaves `answer` null. An id that the sentence does not hold
    // is told apart below: it unlocks the sentence's cosmetics but moves nowhere.
    const Ref<Answer> answer = obj.AnswerId.empty() ? nullptr : sentence.FindAnswer(obj.AnswerId);
    if (!obj.AnswerId.empty() && !answer) {
        UnlockCosmetics(sentence);
        return;
    }

    // Planning comes before payment, so an answer that leads nowhere costs the player nothing.
    const std::optional<StoryMove> move = PlanMove(current, answer);
    if (!move) {
        // The press has hidden the answers; another of them may lead somewhere.
        UpdateView(true, true, false);
        return;
    }
    // A player who cannot pay stays on the sentence: no points, unlocks or saved position have
    // changed yet.
    if (answer && !Pay(*answer)) {
        return;
    }
    if (answer && !answer->ActorsPointAccumulator.AllData.empty()) {
        _dataHandler->AddActorsPoints(answer->ActorsPointAccumulator);
        AnnouncePoints(answer->ActorsPointAccumulator, *_dataHandler->AllActors);
    }
    UnlockCosmetics(sentence);
    UpdatePress(current, obj.AnswerId, *move);
}

std::optional<StoryMove> DialogController::PlanMove(const ProgressData& current, const Ref<Answer>& answer) const {
    // Declared outside the guarded call, so an error while the moves are built or chosen leaves it
    // empty, which the caller reads as no move.
    std::optional<StoryMove> move;
    Guarded([&] {
        const StoryMoves moves(*_content, current);
        move = answer ? moves.AfterAnswer(*answer) : moves.AfterTap(_dataHandler->ActorsPoints());
    });
    return move;
}

bool DialogController::Pay(const Answer& answer) const {
    // The conditions are tried in order and stop at the first that holds. A price of 0 passes
    // without a charge, and so does an answer already recorded as opened. For a new answer priced
    // at 5, the player is asked for 5, and the callback records it as opened so that it is not
    // charged again.
    if (answer.AmountDiamodsToOpen <= 0 || _dataHandler->WasOpenAnswer(answer.Id) ||
        _dataHandler->TrySpendHardCurrency(answer.AmountDiamodsToOpen,
                                           [&] { _dataHandler->SetOpenAnswer(answer.Id); })) {
        return true;
    }
    _signalBus->Fire(OpenShopSignal{true});
    return false;
}

void DialogController::UnlockCosmetics(const Sentence& sentence) const {
    Unlock(sentence.UnlockHairIds, _content->CosmeticsConfig().HairItem);
    Unlock(sentence.UnlockDressIds, _content->CosmeticsConfig().DressItems);
}

void DialogController::UpdatePress(const ProgressData& current, const std::string& answerId, const StoryMove& move) {
    if (!move.Award.empty()) {
        _dataHandler->AddActorsPoints(move.Award);
    }
    // The finish report must go out before `MakeMove` raises the counters and changes the save. If
    // the sentence count is 7, the finish carries 7; a move that counts a sentence makes it 8, and
    // the next start carries 8.
    if (move.ReportsSentence) {
        SendFinishEvent(current, answerId);
    }
    MakeMove(current, move);
    if (_isEnd) {
        return;
    }

    // Speakers are compared by actor id between the position left and the target. The old one is
    // released only when they differ, even if the same speaker has to enter afresh.
    const std::string& lastSpeaker = _content->GetActorId(current);
    const bool isSameSpeaker = _content->GetActorId(move.Target) == lastSpeaker;
    if (!isSameSpeaker) {
        _display->ReleaseSpeaker(lastSpeaker);
    }
    // A tap carries a speaker into the next scene; after an answer they enter it afresh.
    const bool goesOn = answerId.empty() || _content->GetScene(move.Target) == _content->GetScene(current);
    UpdateView(false, isSameSpeaker && goesOn, true);
}

void DialogController::MakeMove(const ProgressData& current, const StoryMove& move) {
    if (move.StopsExtraSound) {
        _audio->StopExtraSound();
    }
    Count(move.Counts);
    // The end screen shows the chapter of the saved position, so it opens before a chapter is left.
    if (move.Ends == StoryMove::Ending::Chapter) {
        OpenEndOfChapter();
    }
    // `current` is the position from before the move, so the report names the chapter being left.
    // The chapter count has already been raised above.
    if (move.Counts == StoryMove::Counter::Chapter) {
        _analytics->SendCompleteChapter(_content->ChapterIndex(*_content->GetChapter(current.CurrentChapter)));
    }
    _dataHandler->SetSave(move.Target);
    // Unlike a chapter's ending, this one opens after the save has moved, so the end screen finds
    // the move's target as the saved position.
    if (move.Ends == StoryMove::Ending::Book) {
        Log::Message("End of book");
        OpenEndOfChapter();
    }
    if (_isEnd) {
        // The reward that the end screen has parked reaches the disk with the position that earned it.
        DataBaseProxy::Instance().SaveLocal();
    }
}

// One move raises at most one counter. With 4 sentences and 2 scenes counted, a move into a new
// scene gives 3 scenes and leaves the sentences at 4.
void DialogController::Count(StoryMove::Counter counter) const {
    switch (counter) {
    case StoryMove::Counter::Sentence:
        _dataHandler->SetSentenceCount(_dataHandler->SentenceCount() + 1);
        break;
    case StoryMove::Counter::Scene:
        _dataHandler->SetSceneCount(_dataHandler->SceneCount() + 1);
        break;
    case StoryMove::Counter::Chapter:
        _dataHandler->SetChapterCount(_dataHandler->ChapterCount() + 1);
        break;
    case StoryMove::Counter::None:
        break;
    }
}

void DialogController::OpenEndOfChapter() {
    // Set before the signal is fired, so a view update caused by a listener is already turned
    // away. Nothing in this class sets it back.
    _isEnd = true;
    _transition.Stop();
    _followUps->EndChapter();
    _signalBus->Fire(OpenEndOfChapterSignal{});
}

void DialogController::UpdateView(bool isFirstTime, bool isSameCharacter, bool updateMessagesAndUnlock) {
    if (_isEnd) {
        return;
    }
    if (updateMessagesAndUnlock) {
        // A message or popup that cannot be shown must not hold the sentence up.
        Guarded([this] { _followUps->UpdateMessagesAndUnlocks(); });
    }
    // Stopping the old routine keeps two sentences from being shown at once, and a sentence
    // overtaken before it was displayed never reports its start.
    _transition.Stop();
    _transition = StartRoutine(TransitionRoutine(isFirstTime, isSameCharacter));
}

Routine DialogController::TransitionRoutine(bool isFirstTime, bool isSameCharacter) {
    // When `Show` gives false, the sentence is neither reported as started nor read ahead from.
    if (!co_await _display->Show(isFirstTime, isSameCharacter)) {
        co_return;
    }
    // A change of speaker gets one more frame before the report and the reading ahead.
    if (!isSameCharacter) {
        co_await NextFrame();
    }
    // The save is read here, after the waiting, and not when the routine was started.
    SendStart(_dataHandler->Save());
    _display->ReadAhead();
}

void DialogController::SendFinishEvent(const ProgressData& currentData, const std::string& answerId) const {
    // `answerId` is empty after a tap. The position is the one being left, passed in by the
    // caller.
    const ContentIndexes indexes = _content->GetIndexes(currentData, answerId);
    _analytics->SendProgressionEventFinish(Describe(currentData, indexes), {answerId, indexes.Answer, indexes.Price});
}

void DialogController::SendStart(const ProgressData& currentData) const {
    _analytics->SendProgressionEventStart(Describe(currentData, _content->GetIndexes(currentData, "")));
}

// Ids and indexes come from the position passed in, but the story number and the three counts are
// read live from the data handler. A report about an earlier position therefore has to be made
// before the counts move on.
SentenceReport DialogController::Describe(const ProgressData& position, const ContentIndexes& indexes) const {
    return {
        .StoryId = DataHandler::RuntimeStoryId(),
        .StoryNum = _dataHandler->CurrentStoryIndex(),
        .ChapterId = position.CurrentChapter,
        .ChapterNum = indexes.Chapter,
        .ChapterCount = _dataHandler->ChapterCount(),
        .SceneId = position.CurrentScene,
        .SceneNum = indexes.Scene,
        .SceneCount = _dataHandler->SceneCount(),
        .SentenceId = position.CurrentSentence,
        .SentenceNumber = indexes.Sentence,
        .SentenceCount = _dataHandler->SentenceCount(),
    };
}

} // namespace dusk
