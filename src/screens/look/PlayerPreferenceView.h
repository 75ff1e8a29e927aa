#pragma once

#include "content/configs/PrefsOptionConfig.h"
#include "content/text/DialogLocalizationConfig.h"
#include "engine/core/RunContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "story/routing/LookScreen.h"

#include <vector>

namespace dusk {

/// The pictures of one story's heroine on the look screen.
struct PlayerPreferenceViewItem {
    std::string StoryId;
    /// Shows the option's picture, and slides.
    Ref<Image> _character;
    /// Her smile in each look, faded in once she stands.
    Ref<Image> _whiteFace;
    Ref<Image> _afroFace;
};
BOOST_DESCRIBE_STRUCT(PlayerPreferenceViewItem, (), (StoryId, _character, _whiteFace, _afroFace))

/// Lets the player browse the heroine's looks before a story. Leaving by either way stores the one shown.
class PlayerPreferenceView final : public Component {
public:
    std::vector<PlayerPreferenceViewItem> Items;

    /// Opens the screen for a story; `time` goes back to the router with it.
    static void LoadPrefs(Asset<ContentGraph> contentGraph, int time);

    void OnPressRight();
    void OnPressLeft();
    void MoveToStory();
    void LoadMenu();

    /// Slides the option in from the right for a `direction` of 1, and from the left for -1.
    void UpdateView(float direction, bool isFirstTime);
    void ValidateIndex();
    Routine AnimationRoutine(float direction, bool isFirstTime);

private:
    void Start() override;
    const PrefsImagePreviewOption& ShownOption() const { return _item.Images.at(_index); }
    void StoreChoice() const;

    static inline RunWide<Asset<ContentGraph>> _content;
    static inline RunWide<int> _time;

    PlayerPreferenceViewItem _current;
    Asset<DialogLocalizationConfig> _textConfig;
    Asset<PrefsOptionConfig> _config;
    Ref<Label> _text;
    PrefsOptionItem _item;
    int _index = 0;
    /// The seconds of one slide, and how far to the side it goes.
    float _timeAnimation = 0.3f;
    float _outPos = 759;
    RoutineHandle _slide;

    BOOST_DESCRIBE_CLASS(PlayerPreferenceView, (), (Items, OnPressRight, OnPressLeft, MoveToStory, LoadMenu), (),
                         (_textConfig, _config, _text, _timeAnimation, _outPos))
};

/// Takes the router to the look screen.
class PreferenceLookScreen final : public ILookScreen {
public:
    void Open(Asset<ContentGraph> story, int time) override { PlayerPreferenceView::LoadPrefs(std::move(story), time); }
};

} // namespace dusk
