#pragma once

#include "content/ContentContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "monetisation/ads/AdsSystem.h"
#include "playerdata/DataHandler.h"

namespace dusk {

/// The screen that closes a chapter or the book, in the layout of the running story. It stays until the scene changes.
/// The chapter's reward is only parked here; the next scene credits it.
class EndOfChapter final : public Component, public IInject {
public:
    using OpenEndOfChapterSignal = dusk::OpenEndOfChapterSignal;

    /// Each story's own part of the screen, by its place in `StoryIds`.
    Ref<GameObject> Story1Holder, Story2Holder, Story3Holder, Story4Holder, Story5Holder, Story6Holder, Story7Holder;

    void OnInit() override;
    /// Returns to the main menu behind the story's loading picture.
    void Next() const;
    /// From the story's word table in the player's language.
    std::string GetText(const std::string& id) const;

private:
    void OnEndOfChapter(OpenEndOfChapterSignal);
    void Show();
    void ApplyText();
    void ShowLayoutOf(int storyIndex) const;
    void OfferVideo() const;

    Ref<GameObject> _root;
    Ref<Label> _header, _header_1, _header_2, _header_3, _header_4, _header_5, _header_6;
    Ref<Label> _text1, _text2, _text3;
    Ref<GameObject> _backStory1, _backStory2, _backStory3, _backStory4, _backStory5, _backStory6, _backStory7;
    Ref<Label> _amount;
    Ref<CanvasGroup> _canvasGroup;
    In<DataHandler> _dataHandler;
    In<ContentContainer> _contentContainer;
    In<SignalBus> _signalBus;
    In<AdsSystem> _ads;
    int _amountOfReward = 0;

    BOOST_DESCRIBE_CLASS(EndOfChapter, (),
                         (Next, Story1Holder, Story2Holder, Story3Holder, Story4Holder, Story5Holder, Story6Holder,
                          Story7Holder),
                         (),
                         (_root, _header, _header_1, _header_2, _header_3, _header_4, _header_5, _header_6, _text1,
                          _text2, _text3, _backStory1, _backStory2, _backStory3, _backStory4, _backStory5, _backStory6,
                          _backStory7, _amount, _canvasGroup, _dataHandler, _contentContainer, _signalBus, _ads))
};

} // namespace dusk
