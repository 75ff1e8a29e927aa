/*
 * Fills one story's card in the main menu: its texts, pictures, state panels and tab.
 * `FindChapter` takes the chapter from the save and keeps it in `_chapter`, and the other methods
 * rely on it being set. `UpdateView` redraws everything, with the texts arriving later from the
 * pool. `Unlock` and `LoadForAdmin` lead into the story, while `ResetProgress` clears the save and
 * draws the card anew.
 */
#include "screens/menu/MenuStoryView.h"

#include "content/configs/DesignConfig.h"
#include "content/configs/MainMenuStoryConfig.h"
#include "content/model/ContentGraph.h"
#include "content/text/Language.h"
#include "engine/host/Device.h"
#include "engine/routines/OnPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/signals/SignalBus.h"
#include "panels/prompts/ResetWarning.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "screens/menu/StoryUiItem.h"
#include "services/Deployment.h"

#include <fmt/format.h>

namespace dusk {
namespace {

// Counted from 0, so the third chapter is the first that may offer a restart.
constexpr int FirstChapterWithReset = 2;
constexpr int KeysPerChapter = 1;

/// Off the main thread, as a lookup may have to read part of the table.
Task<std::vector<std::string>> LookUpTexts(const Asset<Language>& language, std::vector<std::string> ids) {
    // The work takes its own hold on the table and its own ids, so it does not depend on the
    // caller's variables while it runs.
    return OnPool([table = language.Shared(), ids = std::move(ids)] {
        // The captured ids are const in here, so the texts start as a copy and each id is replaced
        // by its text. The order stays, and callers pick their texts by position.
        std::vector<std::string> texts = ids;
        for (std::string& text : texts) {
            text = table->GetText(text);
        }
        return texts;
    });
}

void SetText(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) {
        if (label) {
            label->SetText(text);
        }
    }
}

ProgressData BeginningOf(const Chapter& chapter) {
    const Ref<SceneDialog> scene = chapter.GetFirst();
    const Ref<Sentence> sentence = scene ? scene->GetFirst() : nullptr;
    // A chapter without scenes, or a scene without sentences, gives empty ids.
    return {chapter.Id, scene ? scene->Id : "", sentence ? sentence->Id : ""};
}

bool IsEndOfBook(const Chapter& chapter, const SceneDialog& scene, const std::string& sentenceId) {
    // The book is over only when chapter, scene and sentence are each flagged as last. The last
    // scene at any earlier sentence still counts as playable.
    if (!chapter.IsLast || !scene.IsLast) {
        return false;
    }
    const Ref<Sentence> sentence = scene.Sentences().Find(sentenceId);
    return sentence && sentence->IsLast;
}

} // namespace

void MenuStoryView::OnStart() {
    RewardForRV->SetText(fmt::format("+{}", _dataHandler->DesignConfig->RewardHardCurrencyPerRV));
    FindChapter();
    _signalBus->Sub(this, &MenuStoryView::OnUpdateLocalization);
    // Only the title is looked up here; `UpdateView` stops this and looks it up again with the
    // chapter's texts.
    _titleTask = StartRoutine(ShowTitle());
}

void MenuStoryView::OnDestroy() {
    // A card can be destroyed before it was given the bus, and then there is nothing to leave.
    if (_signalBus) {
        _signalBus->UnSub(this, &MenuStoryView::OnUpdateLocalization);
    }
}

void MenuStoryView::FindChapter() {
    // The chapter is looked up once. After the save has changed, `_chapter` must be cleared first,
    // as `ResetView` does.
    if (_chapter) {
        return;
    }
    const std::string savedId = DataHandler::GetSave(Story->StoryId).CurrentChapter;
    _chapter = Story->FindChapter(savedId);
    // A story that was never begun has an empty id, and its save stays empty. A save inside a
    // chapter that is not available goes back to that chapter's beginning.
    if (!savedId.empty() && !_chapter->IsAvailable) {
        DataHandler::SetSave(Story->StoryId, BeginningOf(*_chapter));
    }
}

void MenuStoryView::ResetView() {
    _chapter = nullptr;
    UpdateView();
}

void MenuStoryView::UpdateView() {
    const bool isRussian = DataHandler::CurrentLanguage() == PlayerLanguage::Russian;
    _socialRu->SetActive(isRussian);
    _socialEN->SetActive(!isRussian);
    FindChapter();

    // An earlier lookup could end later, with the texts of another language or chapter.
    _titleTask.Stop();
    _textTask.Stop();
    _textTask = StartRoutine(ShowChapterTexts());

    // The finished panels are cleared first, as `UpdateStatePanel` only ever switches one of them
    // on.
    HideFinished();
    const int index = Story->Chapters().IndexOf(*_chapter);
    // Without a picture for this chapter, the images keep the one they have.
    if (const Asset<Picture> background = MainMenuStoryConfig->GetBackImage(Story->StoryId, index)) {
        for (const Ref<Image>& image : BackImages) {
            image->SetSprite(background);
        }
    }
    if (index < FirstChapterWithReset) {
        _restart->SetActive(false);
    }

    // The first chapter is playable without asking whether it is unlocked.
    if (index == 0) {
        ShowPlayable(true);
    } else if (const Ref<Chapter> saved = Story->Chapters().Find(DataHandler::GetSave(Story->StoryId).CurrentChapter)) {
        UpdateStatePanel(*saved);
    } else {
        return;
    }

    // A change of language or account refreshes every card, and the tab must stay with the one on screen.
    if (IsOnShownPage()) {
        UpdateDownDownButtons(StoryIndexOf(Story->StoryId), MainMenuStoryConfig->GetLogoImage(Story->StoryId, index));
    }
    // This has to come last, since it hides panels that the steps above may have shown.
    CheckForInDevStory();
}

Routine MenuStoryView::ShowTitle() {
    if (const Asset<Language> language = Story->GetGamePlayLanguage()) {
        const auto texts = co_await LookUpTexts(language, {Story->Chapters().Front().Header1Id});
        SetText(Headers1, texts[0]);
    }
}

Routine MenuStoryView::ShowChapterTexts() {
    // A story without a language table leaves its labels untouched.
    if (const Asset<Language> language = Story->GetGamePlayLanguage()) {
        const auto texts = co_await LookUpTexts(
            language, {Story->Chapters().Front().Header1Id, _chapter->Header2Id, _chapter->DescriptionId});
        SetText(Headers1, texts[0]);
        SetText({Header2}, texts[1]);
        SetText({Description}, texts[2]);
    }
}

void MenuStoryView::UpdateStatePanel(const Chapter& savedChapter) {
    const ProgressData save = DataHandler::GetSave(Story->StoryId);
    const Ref<SceneDialog> scene = savedChapter.SceneDialogs().Find(save.CurrentScene);
    // The finished panel also shows when the save has run into a chapter that is not available. If
    // the saved scene is unknown, neither test applies and the card shows as playable or locked.
    if (scene && (!savedChapter.IsAvailable || IsEndOfBook(savedChapter, *scene, save.CurrentSentence))) {
        ShowFinished();
    } else {
        ShowPlayable(DataHandler::IsChapterUnLocked(_chapter->Id));
    }
}

void MenuStoryView::ShowPlayable(bool isUnlocked) {
    _available->SetActive(isUnlocked);
    _notAvailable->SetActive(!isUnlocked);
}

void MenuStoryView::ShowFinished() {
    // A complete story has its own ending panel, and that goes before the one for admins.
    if (Story->IsStoryContentFull) {
        _endOfStoryFullFinish->SetActive(true);
    } else if (DataBaseProxy::Instance().IsAdmin()) {
        _endOfStory_Admin->SetActive(true);
    } else {
        _endOfStory->SetActive(true);
    }
    _available->SetActive(false);
    _notAvailable->SetActive(false);
}

void MenuStoryView::HideFinished() {
    for (const Ref<GameObject>& panel : {_endOfStory, _endOfStory_Admin, _endOfStoryFullFinish}) {
        panel->SetActive(false);
    }
}

void MenuStoryView::CheckForInDevStory() {
    _inDev->SetActive(Story->IsInDev);
    if (Story->IsInDev) {
        HideFinished();
        for (const Ref<GameObject>& panel : {_available, _notAvailable, _restart}) {
            panel->SetActive(false);
        }
    }
}

bool MenuStoryView::IsOnShownPage() const {
    // `MainMenu::ShowStory` sets this flag on the page before it calls `UpdateView`, so a card
    // being opened already counts as shown.
    return GetObject().GetComponent<CanvasGroup>()->Interactable();
}

void MenuStoryView::UpdateDownDownButtons(int index, const Asset<Picture>& logo) {
    int position = 0;
    for (const Tabs* tabs : {&_story1, &_story2, &_story3, &_story4, &_story5, &_story6, &_story7}) {
        // An index of 2 switches on the tabs of `_story3` and switches off the other six. A
        // negative index would switch off all of them.
        SetStoryIndex(*tabs, position++ == index, logo);
    }
}

void MenuStoryView::SetStoryIndex(const Tabs& arr, bool val, const Asset<Picture>& logo) {
    for (const Ref<StoryUiItem>& tab : arr) {
        // The logo belongs to the shown story, so only its own tabs take it.
        if (val) {
            tab->UpdateLogo(logo);
        }
        tab->SetActiveElement(val);
    }
}

void MenuStoryView::Unlock() {
    // An unlocked chapter costs nothing and opens directly. With 3 keys a locked one leaves 2 and
    // opens; with none the shop opens and the chapter stays locked.
    if (!DataHandler::IsChapterUnLocked(_chapter->Id)) {
        const int keys = _dataHandler->SecondCurrency();
        if (keys < KeysPerChapter) {
            _signalBus->Fire(OpenShopSignal{.IsOpen = true});
            return;
        }
        _dataHandler->SetSecondCurrency(keys - KeysPerChapter);
        DataHandler::SetChapterUnlocked(_chapter->Id);
    }
    Click();
}

void MenuStoryView::LoadForAdmin() {
    // For anyone who is not an admin the press does nothing. An admin's chapter is unlocked
    // without spending a key.
    if (DataBaseProxy::Instance().IsAdmin()) {
        DataHandler::SetChapterUnlocked(_chapter->Id);
        Click();
    }
}

void MenuStoryView::ResetProgress() {
    ResetWarning::Instance->Show(Weak(this, [this](bool isConfirmed) {
        // Nothing is touched unless the player confirms. `ResetView` comes last because it reads
        // the chapter from the save that has just been emptied.
        if (isConfirmed) {
            DataHandler::ResetAccumulators(Story->StoryId, *AllActors);
            DataHandler::SetSave(Story->StoryId, {});
            DataHandler::DeletePreferences(Story->StoryId);
            ResetView();
        }
    }));
}

void MenuStoryView::OpenInsta() {
    Device().OpenUrl(Deployed().Pages.InstagramRussian);
}

void MenuStoryView::OpenInstagramEnglish() {
    Device().OpenUrl(Deployed().Pages.InstagramEnglish);
}

void MenuStoryView::OpenVK() {
    Device().OpenUrl(Deployed().Pages.Vk);
}

void MenuStoryView::OpenFacebookEnglish() {
    Device().OpenUrl(Deployed().Pages.Facebook);
}

} // namespace dusk
