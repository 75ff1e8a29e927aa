/*
 * Keeps the end screen hidden until the chapter's closing signal arrives. It then fills in the
 * texts, stops the story music, fades the screen in, parks the reward and offers a video to
 * players without a subscription. Texts and reward come from the chapter that the save names, and
 * the layout from the index of the current story.
 */
#include "story/ending/EndOfChapter.h"

#include "monetisation/store/PurchaseSystem.h"
#include "panels/FadeIn.h"
#include "story/routing/SceneTransition.h"

namespace dusk {
namespace {

constexpr float FadeSeconds = 3;
constexpr float SecondsUntilButtonAnswers = 1;
constexpr const char* VideoPlacement = "end_of_chapter";

// Positions count from 0: index 2 shows the third object and hides the others. An index outside
// the list hides them all.
void ShowOnly(int index, std::initializer_list<Ref<GameObject>> objects) {
    for (int position = 0; const Ref<GameObject>& object : objects) {
        object->SetActive(position++ == index);
    }
}

} // namespace

void EndOfChapter::OnInit() {
    _signalBus->Sub(this, &EndOfChapter::OnEndOfChapter);
    _root->SetActive(false);
    _canvasGroup->SetAlpha(0);
}

void EndOfChapter::Next() const {
    SceneTransition::LeaveStory(_dataHandler->CurrentStoryIndex());
}

std::string EndOfChapter::GetText(const std::string& id) const {
    const Asset<Language> language = _contentContainer->GetLanguage();
    // Without a language the screen still opens, with MissingText in place of the words.
    return language ? language->GetText(id) : MissingText;
}

void EndOfChapter::OnEndOfChapter(OpenEndOfChapterSignal) {
    // Has to come before the reward is parked, because it is what reads _amountOfReward from the
    // chapter.
    ApplyText();
    _signalBus->Fire(StopStoryMusicSignal{});
    Show();
    DataHandler::SetRewardHardCurrency(_amountOfReward);
    if (!PurchaseSystem::Instance()->IsSubscription()) {
        OfferVideo();
    }
}

void EndOfChapter::Show() {
    _root->SetActive(true);
    FadeIn(*_canvasGroup, FadeSeconds);
    // Presses count again after 1 second, while the 3-second fade is still running.
    StartRoutine(IgnorePressesFor(_canvasGroup, SecondsUntilButtonAnswers));
}

void EndOfChapter::ApplyText() {
    const Chapter& chapter = *_contentContainer->GetChapter(_dataHandler->Save().CurrentChapter);
    const std::string header = GetText(chapter.EndChapter_header);
    for (const Ref<Label>& label : {_header, _header_1, _header_2, _header_3, _header_4, _header_5, _header_6}) {
        label->SetText(header);
    }
    _text1->SetText(GetText(chapter.EndChapter_text1));
    _text2->SetText(GetText(chapter.EndChapter_text2));
    _text3->SetText(GetText(chapter.EndChapter_text3));
    _amountOfReward = chapter.EndChapter_amount;
    // A reward of 50 is shown as "+50".
    _amount->SetText("+" + std::to_string(_amountOfReward));
    ShowLayoutOf(_dataHandler->CurrentStoryIndex());
}

void EndOfChapter::ShowLayoutOf(int storyIndex) const {
    ShowOnly(storyIndex,
             {Story1Holder, Story2Holder, Story3Holder, Story4Holder, Story5Holder, Story6Holder, Story7Holder});
    // The same index picks from both lists, so both must stay in the order of the stories.
    ShowOnly(storyIndex, {_backStory1, _backStory2, _backStory3, _backStory4, _backStory5, _backStory6, _backStory7});
}

void EndOfChapter::OfferVideo() const {
    if (_ads->IsAvailableReward()) {
        _ads->ShowRewardPopup(VideoPlacement, nullptr);
    } else {
        Log::Message("No Reward inter");
    }
}

} // namespace dusk
