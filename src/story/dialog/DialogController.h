#pragma once

#include "monetisation/analytics/AnalyticsHandler.h"
#include "story/dialog/DisplaySequence.h"
#include "story/dialog/SentenceFollowUps.h"
#include "story/dialog/StoryAudio.h"
#include "story/dialog/StoryMoves.h"

namespace dusk {

/// Reads the scene's story: it turns each press into a charge, points, unlocks, reports and a new saved position, and
/// has that position shown. Between presses its whole state is the save.
///
/// It sets the runtime story in `OnInit`, so it stands in the scene before all who read that in theirs.
class DialogController final : public Component, public IInject {
public:
    using StopStoryMusicSignal = dusk::StopStoryMusicSignal;

    void OnInit() override;
    void OnStart() override { _isAboutToBegin = true; }

    /// Sends a player who is no admin back to the menu from a chapter that is not released. The caller runs on.
    void CheckForAvailableContent() const;
    /// Shows the saved sentence in place of any that is still on its way.
    void UpdateView(bool isFirstTime, bool isSameCharacter, bool updateMessagesAndUnlock);
    void CheckForAddingActorPoints() const {}
    static Routine WaitRoutine(float time, Action callBack) { return Delayed(time, std::move(callBack)); }

private:
    void LateUpdate() override;
    void OnDestroy() override;
    void Begin();

    void OnPressAnswer(const OnPressAnswerSignal& obj);
    void OnUpdateCharacterView(dusk::OnUpdateCharacterView) { UpdateView(false, false, false); }
    void OnStopStoryMusic(StopStoryMusicSignal) { _audio->EndChapter(); }

    /// Nothing, and an error in the log, when the content leads nowhere.
    std::optional<StoryMove> PlanMove(const ProgressData& current, const Ref<Answer>& answer) const;
    /// Opens the shop and gives false when the player cannot pay.
    bool Pay(const Answer& answer) const;
    void UnlockCosmetics(const Sentence& sentence) const;
    void UpdatePress(const ProgressData& current, const std::string& answerId, const StoryMove& move);
    void MakeMove(const ProgressData& current, const StoryMove& move);
    void Count(StoryMove::Counter counter) const;
    void OpenEndOfChapter();
    Routine TransitionRoutine(bool isFirstTime, bool isSameCharacter);

    void SendFinishEvent(const ProgressData& currentData, const std::string& answerId) const;
    void SendStart(const ProgressData& currentData) const;
    SentenceReport Describe(const ProgressData& position, const ContentIndexes& indexes) const;

    In<DataHandler> _dataHandler;
    In<ContentContainer> _content;
    In<SignalBus> _signalBus;
    In<AnalyticsHandler> _analytics;
    Ref<DisplaySequence> _display;
    Ref<SentenceFollowUps> _followUps;
    Ref<StoryAudio> _audio;

    RoutineHandle _transition;
    bool _isAboutToBegin = false;
    /// The chapter is over. The next one's bundles are not here yet, so nothing more is shown.
    bool _isEnd = false;

    BOOST_DESCRIBE_CLASS(DialogController, (), (), (),
                         (_dataHandler, _content, _signalBus, _analytics, _display, _followUps, _audio))
};

} // namespace dusk
