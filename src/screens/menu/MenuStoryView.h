#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

#include <vector>

namespace dusk {

class AllActors;
class Chapter;
class ContentGraph;
class DataHandler;
class Image;
class Label;
class Picture;
class SignalBus;
class StoryUiItem;
struct MainMenuStoryConfig;

/// A story's card in the menu: its texts and art for the chapter reached, and the one panel that says what comes next.
class MenuStoryView final : public Component, public IInject {
public:
    using Tabs = std::vector<Ref<StoryUiItem>>;

    Asset<dusk::AllActors> AllActors;
    Asset<dusk::MainMenuStoryConfig> MainMenuStoryConfig;
    /// The story's title.
    std::vector<Ref<Label>> Headers1;
    /// The chapter's subtitle.
    Ref<Label> Header2;
    Ref<Label> Description;
    Ref<Label> RewardForRV;
    Asset<ContentGraph> Story;
    std::vector<Ref<Image>> BackImages;
    /// Starts the story.
    Event OnClick;
    /// Every copy of the story's tab in the carousel.
    std::vector<Ref<Transform>> MainButton;

    void OnStart() override;

    /// Takes the card's chapter from the save, unless it has one. A position in an unreleased chapter is rewound.
    void FindChapter();
    void UpdateView();
    /// For after the save has been replaced.
    void ResetView();
    void OnUpdateLocalization(dusk::OnUpdateLocalization /*obj*/) { UpdateView(); }

    /// Pays a key for the card's chapter and starts the story; without one it opens the shop.
    void Unlock();
    void Click() { OnClick.Invoke(); }
    void LoadForAdmin();
    /// Asks first. Purchases and unlocked chapters are kept.
    void ResetProgress();

    void OpenInsta();
    void OpenInstagramEnglish();
    void OpenVK();
    void OpenFacebookEnglish();

    void CheckForInDevStory();
    /// Marks the tabs of the story at that position, and no others.
    void UpdateDownDownButtons(int index, const Asset<Picture>& logo);
    static void SetStoryIndex(const Tabs& arr, bool val, const Asset<Picture>& logo);

private:
    void OnDestroy() override;
    Routine ShowTitle();
    Routine ShowChapterTexts();
    void UpdateStatePanel(const Chapter& savedChapter);
    void ShowPlayable(bool isUnlocked);
    void ShowFinished();
    void HideFinished();
    bool IsOnShownPage() const;

    In<DataHandler> _dataHandler;
    In<SignalBus> _signalBus;
    Ref<GameObject> _available;
    Ref<GameObject> _restart;
    Ref<GameObject> _notAvailable;
    Ref<GameObject> _endOfStory;
    Ref<GameObject> _endOfStory_Admin;
    Ref<GameObject> _endOfStoryFullFinish;
    Ref<GameObject> _inDev;
    Ref<GameObject> _socialRu;
    Ref<GameObject> _socialEN;
    Ref<Chapter> _chapter;
    Tabs _story1;
    Tabs _story2;
    Tabs _story3;
    Tabs _story4;
    Tabs _story5;
    Tabs _story6;
    Tabs _story7;
    RoutineHandle _titleTask;
    RoutineHandle _textTask;

    BOOST_DESCRIBE_CLASS(MenuStoryView, (),
                         (AllActors, MainMenuStoryConfig, Headers1, Header2, Description, RewardForRV, Story,
                          BackImages, OnClick, MainButton, Unlock, Click, LoadForAdmin, ResetProgress, OpenInsta,
                          OpenInstagramEnglish, OpenVK, OpenFacebookEnglish),
                         (),
                         (_dataHandler, _signalBus, _available, _restart, _notAvailable, _endOfStory, _endOfStory_Admin,
                          _endOfStoryFullFinish, _inDev, _socialRu, _socialEN, _story1, _story2, _story3, _story4,
                          _story5, _story6, _story7))
};

} // namespace dusk
