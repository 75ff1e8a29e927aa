#pragma once

#include "engine/data/Asset.h"
#include "framework/injection/Inject.h"

namespace dusk {

class AudioSource;
class CanvasGroup;
class Image;
class Label;
class ParticleEffect;
class Picture;
class WaitRoutineSystem;

/// Presents a story's interruptions: a timed message, or a picture that the player closes.
/// There is no queue: showing either clears both, and the callback of what was cleared never runs.
class PopupHandler final : public Component, public IInject {
public:
    static inline Ref<PopupHandler> Instance;

    bool IsPopup() const { return Popup->IsActiveInHierarchy(); }
    bool IsMessage() const { return Message->IsActiveInHierarchy(); }
    /// Set by whoever schedules a message, from then until the message has ended.
    bool WillBeMessage() const { return _willBeMessage; }
    void SetWillBeMessage(bool willBeMessage) { _willBeMessage = willBeMessage; }

    void ShowMessage(std::string text, float seconds, Action callBack);
    void ShowPopup(const Asset<Picture>& image, std::string text, Action callBack);
    void StopAll();
    /// Hides the popup at once. One that was closing neither runs its callback nor moves the story on.
    void StopPopup();

    /// Fades the popup out, runs its callback and then moves the story on, as a tap would. Further presses do nothing.
    void OnClosePopup();
    /// Restarts the burst of sparks.
    void PlayerReward();

    Ref<GameObject> Message;
    Ref<Label> MessageText;
    Ref<GameObject> Popup;
    Ref<Label> PopupText;
    Ref<Image> PopupImage;

private:
    void Start() override;

    Routine MessageRoutine(std::string text, float seconds, Action callBack);
    /// Runs the action once the pressed button has been seen to react.
    static Routine Wait(Action action);
    void FadeOutPopup();
    void FinishPopup();

    Ref<AudioSource> _audio;
    Ref<ParticleEffect> _particle;
    Ref<CanvasGroup> _canvasGroup;
    In<WaitRoutineSystem> _waitRoutineSystem;
    RoutineHandle _messageRoutine;
    RoutineHandle _closing;
    Action _popupCallBack;
    bool _willBeMessage = false;

    BOOST_DESCRIBE_CLASS(PopupHandler, (), (OnClosePopup), (),
                         (Message, MessageText, Popup, PopupText, PopupImage, _audio, _particle, _canvasGroup,
                          _waitRoutineSystem))
};

} // namespace dusk
