/*
 * Runs the extras of the saved sentence one after another. UpdateMessagesAndUnlocks first cancels
 * what is pending, then starts a message or a popup whose callback opens the wardrobe, or opens it
 * at once when there is neither. _messageRoutine tracks a message that is still waiting out its
 * delay.
 */
#include "story/dialog/SentenceFollowUps.h"

#include "panels/popups/CanvasActorsPopupMessage.h"

namespace dusk {
namespace {

constexpr float MessageDelay = 1;

} // namespace

void SentenceFollowUps::UpdateMessagesAndUnlocks() {
    // Comes first, so that nothing from the last sentence can appear over this one.
    CancelPending();
    const Ref<Sentence> sentence = _content->GetSentence(_dataHandler->Save());
    if (sentence->IsMessage) {
        _messageRoutine = StartRoutine(ShowMessage(sentence));
    } else if (sentence->IsPopup) {
        ShowPopup(sentence);
    } else {
        OpenWardrobe(*sentence);
    }
}

void SentenceFollowUps::EndChapter() {
    CancelPending();
    _popupHandler->StopAll();
    _cosmetics->ForceClose();
    if (CanvasActorsPopupMessage::Instance) {
        CanvasActorsPopupMessage::Instance->GetObject().SetActive(false);
    }
}

void SentenceFollowUps::CancelPending() {
    _messageRoutine.Stop();
    // Also for a message on screen: a popup would end that without its callback, and the banner would wait for ever.
    _popupHandler->SetWillBeMessage(false);
    _popupHandler->StopPopup();
}

Routine SentenceFollowUps::ShowMessage(Ref<Sentence> sentence) {
    const std::string text = _content->GetLanguage()->GetText(sentence->MessageTextId);
    // Raised before the wait, so the handler knows about the message during the whole delay.
    _popupHandler->SetWillBeMessage(true);
    co_await Seconds(MessageDelay);
    _popupHandler->ShowMessage(text, sentence->MessageSeconds, Weak(this, [this, sentence] {
                                   // A later sentence may have scheduled its own message by now.
                                   // Its routine is then running, and the flag must stay up for
                                   // it.
                                   _popupHandler->SetWillBeMessage(_messageRoutine.IsRunning());
                                   OpenWardrobe(*sentence);
                               }));
}

void SentenceFollowUps::ShowPopup(const Ref<Sentence>& sentence) {
    const bool isAfro = _dataHandler->Preferences().ActorVariant == PrefabVariantType::afro;
    // Falls back to the common image when the sentence has no variant of its own.
    _popupHandler->ShowPopup(isAfro && sentence->PopupImageAfro ? sentence->PopupImageAfro : sentence->PopupImage,
                             _content->GetLanguage()->GetText(sentence->PopupTextId),
                             Weak(this, [this, sentence] { OpenWardrobe(*sentence); }));
}

void SentenceFollowUps::OpenWardrobe(const Sentence& sentence) const {
    _cosmetics->OpenDressWithId(sentence.OpenDress);
    _cosmetics->OpenHairWithId(sentence.OpenHair);
}

} // namespace dusk
