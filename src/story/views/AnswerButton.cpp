/*
 * Fills an answer button, animates it and times the sending of its answer. `Show` resets the look
 * and activates the object, and `OnEnable` then plays the appearance. A derived button claims the
 * press on the panel, then calls `AnimatePress` and starts `Press`, which sends the signals.
 */
#include "story/views/AnswerButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/injection/MonoDI.h"
#include "story/views/DialogAnswerView.h"
#include "story/views/TextLookup.h"

namespace dusk {
namespace {

constexpr float AppearTime = 0.3f;
constexpr float AppearScale = 1.1f;
constexpr float PressedScale = 0.9f;
constexpr float PanelFade = 0.3f;

/// Scales the object there and back, taking `seconds` each way.
Tween Pulse(Transform& transform, float scale, float seconds) {
    transform.KillTweens();
    // A pulse stopped halfway leaves an odd scale, and the yoyo returns to wherever it started, so
    // it must start at 1.
    transform.SetScale(Vec3(1));
    return transform.ScaleTo(scale, seconds).SetLoops(2, LoopType::Yoyo);
}

} // namespace

void AnswerButton::Show(const Answer& answer, const Asset<Language>& l) {
    MonoDI::Instance->FixDependencies(GetObject().GetComponentsInChildren<IInject>());
    _answer = &answer;
    EnableButton(true);
    // Without a word table the label keeps its former text.
    if (l) {
        StartRoutine(ShowText(answer.Id, l));
    }
}

Routine AnswerButton::ShowText(std::string answerId, Asset<Language> l) {
    std::string text = co_await LookUpText(l, std::move(answerId));
    _text->SetFont(l->FontAsset);
    _text->SetText(std::move(text));
}

void AnswerButton::Clear() const {
    GetObject().GetComponent<CanvasGroup>()->KillTweens();
    GetTransform().KillTweens();
    GetTransform().SetScale(Vec3(1));
    Face().KillTweens();
    Face().SetColor(Color::White());
}

void AnswerButton::EnableButton(bool value) const {
    if (value) {
        // Before activation, as clearing afterwards would kill the tweens that `OnEnable` starts.
        Clear();
    }
    GetObject().SetActive(value);
}

void AnswerButton::OnEnable() {
    CanvasGroup& group = *GetObject().GetComponent<CanvasGroup>();
    group.KillTweens();
    group.SetAlpha(0);
    group.FadeTo(1, AppearTime).SetDelay(DelayAnimation);
    // Half of 0.3 for each way, so the pulse ends together with the fade.
    Pulse(GetTransform(), AppearScale, AppearTime / 2).SetDelay(DelayAnimation);
}

DialogAnswerView& AnswerButton::Panel() const {
    return *Ref(GetObject().FindComponentInParents<DialogAnswerView>());
}

Image& AnswerButton::Face() const {
    return *GetObject().GetComponent<Image>();
}

void AnswerButton::AnimatePress() const {
    Face().KillTweens();
    Face().SetColor(Color::White());
    Face().ColorTo(AnimationColor, FlashTime);
    Pulse(GetTransform(), PressedScale, FlashTime);
}

// Hiding begins after 0.3 seconds and the answer goes out after 0.6, when the panel has faded. The
// id is a copy, so the wait does not depend on the answer object.
Routine AnswerButton::Press(std::string answerId) {
    co_await Seconds(PressAnimation);
    _signalBus->Fire(OnHideDialogSignal{});
    co_await Seconds(PanelFade);
    _signalBus->Fire(OnPressAnswerSignal{std::move(answerId)});
}

} // namespace dusk
