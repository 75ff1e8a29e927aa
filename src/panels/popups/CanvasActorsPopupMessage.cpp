/*
 * Shows a banner in two timed stages after waiting for the screen to be free. Each request starts
 * its own waiting routine, which then picks the layout and hands over to the shared timing code.
 * All requests share one routine handle, so a later banner takes the place of an earlier one.
 */
#include "panels/popups/CanvasActorsPopupMessage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "panels/popups/PopupHandler.h"

namespace dusk {

void CanvasActorsPopupMessage::Start() {
    Instance = this;
    _root->SetActive(false);
    ShowLayouts(false, false);
}

void CanvasActorsPopupMessage::ShowActorMessage(std::string text, Asset<Picture> image, Action callBack) {
    // The arguments are moved into the lambda, since the routine goes on after this call has
    // returned.
    StartRoutine(
        WaitUntilCanShow([this, text = std::move(text), image = std::move(image), callBack = std::move(callBack)] {
            for (const Ref<Image>& avatar : _avatars) {
                avatar->SetSprite(image);
            }
            ShowLayouts(true, false);
            ShowMessageInternal(text, callBack);
        }));
}

void CanvasActorsPopupMessage::ShowDirectionMessage(std::string text, Action callBack) {
    StartRoutine(WaitUntilCanShow([this, text = std::move(text), callBack = std::move(callBack)] {
        ShowLayouts(false, true);
        ShowMessageInternal(text, callBack);
    }));
}

Routine CanvasActorsPopupMessage::WaitUntilCanShow(Action callBack) {
    // At least one frame passes before the first test, so a popup opened later in the same frame
    // still holds the banner back.
    co_await NextFrame();
    co_await While([] {
        const Ref<PopupHandler>& presenter = PopupHandler::Instance;
        // Without a handler the condition is false, and the banner is not held back.
        return presenter && (presenter->IsPopup() || presenter->IsMessage() || presenter->WillBeMessage());
    });
    callBack();
}

void CanvasActorsPopupMessage::ShowMessageInternal(const std::string& text, const Action& callBack) {
    for (const Ref<Label>& label : _text) {
        label->SetText(text);
    }
    _last.Stop();
    _root->SetActive(false);

    // Captures the callback by value, as the reference is gone by the time the banner hides.
    const Action hide = [this, callBack] {
        _root->SetActive(false);
        CallIfSet(callBack);
    };
    // With the default times the banner appears after 2 seconds and hides at 6.
    _last = StartRoutine(WaitRoutine(_waitTime, [this, hide] {
        _root->SetActive(true);
        // The handle now refers to the second stage, so a newer message can stop the banner while
        // it is visible too.
        _last = StartRoutine(WaitRoutine(_time, hide));
    }));
}

void CanvasActorsPopupMessage::ShowLayouts(bool actor, bool direction) {
    for (const Ref<Image>& avatar : _avatars) {
        avatar->GetObject().SetActive(actor);
    }
    _actorVersion->SetActive(actor);
    _directionVersion->SetActive(direction);
}

} // namespace dusk
