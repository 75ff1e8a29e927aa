/*
 * Shows either a timed message or a popup, clearing both before each. A message is one routine
 * that shows, waits, hides and calls back. Closing a popup takes three steps: a short delay for
 * the press, a fade-out, and a finish that runs the callback and fires the signal. One handle
 * covers the delay and the fade, which lets a close be cancelled at either step and keeps a second
 * press from starting another.
 */
#include "panels/popups/PopupHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "framework/injection/MonoDI.h"
#include "framework/signals/Signals.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "panels/FadeIn.h"

namespace dusk {

namespace {

constexpr float FadeSeconds = 1;
constexpr float SecondsUntilButtonAnswers = 0.4f;
constexpr float PressSeconds = 0.1f;
// Longer than the fade by 0.1 seconds, so the popup is switched off only after it has faded out.
constexpr float ClosingSeconds = 1.1f;

} // namespace

void PopupHandler::Start() {
    Instance = this;
    StopAll();
}

void PopupHandler::ShowMessage(std::string text, float seconds, Action callBack) {
    StopAll();
    _messageRoutine = StartRoutine(MessageRoutine(std::move(text), seconds, std::move(callBack)));
}

Routine PopupHandler::MessageRoutine(std::string text, float seconds, Action callBack) {
    _audio->Play();
    Message->SetActive(true);
    MessageText->SetText(std::move(text));
    co_await Seconds(seconds);
    Message->SetActive(false);
    CallIfSet(callBack);
}

void PopupHandler::ShowPopup(const Asset<Picture>& image, std::string text, Action callBack) {
    StopAll();
    Popup->SetActive(true);
    FadeIn(*_canvasGroup, FadeSeconds);
    StartRoutine(IgnorePressesFor(_canvasGroup, SecondsUntilButtonAnswers));
    PopupText->SetText(std::move(text));
    PopupImage->SetSprite(image);
    if (image) {
        PopupImage->SetPreserveAspect(true);
    }
    // Stored after the old popup was stopped; it stays held until the next popup replaces it.
    _popupCallBack = std::move(callBack);
}

void PopupHandler::StopAll() {
    // Stopping the routine also drops the message's callback, which is its last step.
    _messageRoutine.Stop();
    _canvasGroup->KillTweens();
    _canvasGroup->SetAlpha(0);
    Message->SetActive(false);
    StopPopup();
}

void PopupHandler::StopPopup() {
    _closing.Stop();
    Popup->SetActive(false);
}

void PopupHandler::OnClosePopup() {
    // The handle runs from the press to the finish, about 0.1 + 1.1 = 1.2 seconds, and presses in
    // that time are ignored.
    if (IsPopup() && !_closing.IsRunning()) {
        _closing = StartRoutine(Wait([this] { FadeOutPopup(); }));
    }
}

Routine PopupHandler::Wait(Action action) {
    return Delayed(PressSeconds, std::move(action));
}

void PopupHandler::FadeOutPopup() {
    // Takes over the handle from the press delay, so `StopPopup` can still cancel the finish
    // during the fade.
    _closing = _waitRoutineSystem->WaitRoutine(ClosingSeconds, Weak(this, [this] { FinishPopup(); }));
    _canvasGroup->KillTweens();
    // The fade-in may be unfinished: a press after 0.5 seconds comes halfway through it. The old
    // tween is ended and the fade-out starts from full opacity.
    _canvasGroup->SetAlpha(1);
    _canvasGroup->FadeTo(0, FadeSeconds);
    PlayerReward();
}

void PopupHandler::FinishPopup() {
    // Hidden before the callback, so a popup that the callback opens is not switched off again.
    Popup->SetActive(false);
    // A copy, since the callback may show the next popup.
    CallIfSet(Action(_popupCallBack));
    MonoDI::Instance->SignalBus().Fire(OnPressAnswerSignal{});
}

void PopupHandler::PlayerReward() {
    _particle->Play();
}

} // namespace dusk
