#pragma once

#include "content/model/Answer.h"
#include "content/text/Language.h"
#include "engine/ui/Label.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

class DialogAnswerView;
class Image;

/// What free and paid answer buttons share: their text, their animations, and the timing of a press.
/// The object has a canvas group and an image, and lies below a `DialogAnswerView`.
class AnswerButton : public Component, public IInject {
public:
    /// The flash of a press.
    Color AnimationColor{1, 0.92156863f, 0.015686275f, 1};
    /// Lets the buttons appear one after another.
    float DelayAnimation = 0;

    Label& Text() const { return *_text; }

    virtual void Show(const Answer& answer, const Asset<Language>& l);
    /// Ends the animations and puts the button's look back.
    void Clear() const;
    void EnableButton(bool value) const;
    static Routine WaitRoutine(float seconds, Action callBack) { return Delayed(seconds, std::move(callBack)); }

protected:
    static constexpr float PressAnimation = 0.3f;
    static constexpr float FlashTime = 0.1f;

    const Answer& ShownAnswer() const { return *_answer; }
    SignalBus& Bus() const { return *_signalBus; }
    DialogAnswerView& Panel() const;
    Image& Face() const;

    void AnimatePress() const;
    /// Hides the panel and then sends the answer.
    Routine Press(std::string answerId);

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    Routine ShowText(std::string answerId, Asset<Language> l);

    In<SignalBus> _signalBus;
    Ref<Label> _text;
    Ref<const Answer> _answer;

    BOOST_DESCRIBE_CLASS(AnswerButton, (), (AnimationColor, DelayAnimation), (), (_signalBus, _text))
};

} // namespace dusk
