#pragma once

#include "content/model/Sentence.h"
#include "content/text/Language.h"
#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

namespace dusk {

class CanvasGroup;

/// The answers of one slot: answer i goes on free button i or on paid button i. A sentence without any waits for a tap.
class DialogAnswerView final : public Component, public IInject {
public:
    void SetAnswers(const Sentence& data, const Asset<Language>& l);

    /// Gives the sentence's one answer to the button that asks first.
    bool TakeAnswer() { return !std::exchange(_isAnswered, true); }
    /// Lets the player choose again, as the answer could not be paid for.
    void ReturnAnswer() { _isAnswered = false; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnHide(OnHideDialogSignal);

    CanvasGroup& Group() const;
    void SetCheckForInput(bool isWaiting);
    Routine WaitForTapRoutine();

    /// Shown while a tap continues. Optional.
    Ref<GameObject> _tapHint;
    bool _checkForInput = false;
    bool _isAnswered = false;
    RoutineHandle _tapWait;

    BOOST_DESCRIBE_CLASS(DialogAnswerView, (), (), (), (_tapHint))
};

} // namespace dusk
