#pragma once

#include "content/ContentContainer.h"
#include "framework/injection/Inject.h"
#include "panels/popups/PopupHandler.h"
#include "playerdata/DataHandler.h"
#include "story/wardrobe/CharacterCosmeticsView.h"

namespace dusk {

/// What a sentence brings with it: its timed message or else its popup, and after that the wardrobe.
class SentenceFollowUps final : public Component, public IInject {
public:
    /// Drops the last sentence's popup and its message if that has yet to appear, and schedules the saved sentence's.
    void UpdateMessagesAndUnlocks();
    /// Takes down the wardrobe and every message, popup and banner, shown or scheduled, for the rest of the scene.
    void EndChapter();

private:
    void CancelPending();
    Routine ShowMessage(Ref<Sentence> sentence);
    void ShowPopup(const Ref<Sentence>& sentence);
    void OpenWardrobe(const Sentence& sentence) const;

    In<DataHandler> _dataHandler;
    In<ContentContainer> _content;
    Ref<PopupHandler> _popupHandler;
    Ref<CharacterCosmeticsView> _cosmetics;
    RoutineHandle _messageRoutine;

    BOOST_DESCRIBE_CLASS(SentenceFollowUps, (), (), (), (_dataHandler, _content, _popupHandler, _cosmetics))
};

} // namespace dusk
