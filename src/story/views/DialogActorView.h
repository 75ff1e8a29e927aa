#pragma once

#include "content/ContentContainer.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataHandler.h"
#include "story/skins/ChapterSkinHandler.h"
#include "story/views/DialogSentenceView.h"

namespace dusk {

/// The root of a character's template: a left, a right and a centre slot, of which a sentence uses one, and a bare
/// figure for the wardrobe.
class DialogActorView final : public Component, public IInject {
public:
    using ForceOutfit = dusk::ForceOutfit;

    /// The wardrobe's figure. It also tells whether this is the player's character.
    const Ref<dusk::ChapterSkinHandler>& ChapterSkinHandler() const { return _chapterSkinHandler; }
    bool IsMainCharacter() const { return _chapterSkinHandler && _chapterSkinHandler->IsMainCharacter; }

    /// Shows the wardrobe's figure in place of the slots.
    void SetCosmeticMode();
    /// `ignoreAnimation` says that the same speaker goes on. Without a word table the old text stays.
    void ShowActor(const Sentence& data, bool ignoreAnimation, const Asset<Language>& l);
    void DisableAll();

    DialogSentenceView& SentenceViewAt(ActorPosition position) const { return SlotAt(position).Text; }

private:
    struct Slot {
        dusk::ChapterSkinHandler& Figure;
        DialogSentenceView& Text;
    };

    void SetImage(const Sentence& data, bool ignoreAnimation, const std::string& actorEmotion,
                  const Asset<Language>& l);
    Slot SlotAt(ActorPosition position) const;
    Routine ShowText(DialogSentenceView* view, Ref<const Sentence> data, bool ignoreAnimation, Asset<Language> l);
    void Dress(dusk::ChapterSkinHandler& figure, const Sentence& data, const std::string& actorEmotion);

    In<SignalBus> _signalBus;
    In<DataHandler> _dataHandler;
    In<ContentContainer> _config;
    Ref<dusk::ChapterSkinHandler> _right;
    Ref<dusk::ChapterSkinHandler> _left;
    Ref<dusk::ChapterSkinHandler> _center;
    Ref<DialogSentenceView> _rightSentence;
    Ref<DialogSentenceView> _leftSentence;
    Ref<DialogSentenceView> _centerSentence;
    Ref<dusk::ChapterSkinHandler> _chapterSkinHandler;
    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(DialogActorView, (), (), (),
                         (_signalBus, _dataHandler, _config, _right, _left, _center, _rightSentence, _leftSentence,
                          _centerSentence, _chapterSkinHandler, _root))
};

} // namespace dusk
