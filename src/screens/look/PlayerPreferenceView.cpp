/*
 * Shows one look of the heroine at a time and slides to the next when the player presses left or
 * right. `LoadPrefs` leaves the story and time in run-wide fields, because the screen's component
 * starts only after the scene is loaded. Each press changes `_index`, and `UpdateView` brings it
 * into range before anything reads the shown option. Both ways out store that option first.
 */
#include "screens/look/PlayerPreferenceView.h"

#include "content/model/ContentGraph.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "story/routing/SceneTransition.h"

#include <algorithm>

namespace dusk {

namespace {

constexpr float FirstPictureDelay = 0.2f;
constexpr float SmileDelay = 1;
constexpr float SmileFadeSeconds = 0.4f;

template <class Entry>
const Entry& EntryOf(const std::string& storyId, const std::vector<Entry>& entries) {
    const auto found = std::ranges::find(entries, storyId, &Entry::StoryId);
    // A story missing from the config or from `Items` stops here with its id in the message,
    // before the end iterator could be read.
    if (found == entries.end()) {
        throw std::out_of_range("The look screen has nothing for the story " + storyId);
    }
    return *found;
}

} // namespace

void PlayerPreferenceView::LoadPrefs(Asset<ContentGraph> contentGraph, int time) {
    *_content = std::move(contentGraph);
    *_time = time;
    Scenes().Load(SceneName::LookChoice);
}

void PlayerPreferenceView::Start() {
    // Without a story from `LoadPrefs`, the screen shows the default one.
    const std::string& storyId = *_content ? (*_content)->StoryId : DefaultStoryId;
    _item = EntryOf(storyId, _config->AllPrefs);
    _current = EntryOf(storyId, Items);
    for (const PlayerPreferenceViewItem& item : Items) {
        item._character->GetObject().SetActive(item._character == _current._character);
    }
    UpdateView(-1, true);
}

void PlayerPreferenceView::OnPressRight() {
    ++_index;
    UpdateView(1, false);
}

void PlayerPreferenceView::OnPressLeft() {
    --_index;
    UpdateView(-1, false);
}

void PlayerPreferenceView::MoveToStory() {
    // The choice must be set before the save and before the scene changes.
    StoreChoice();
    DataBaseProxy::Instance().SaveLocal();
    SceneTransition::LoadStory(*_content, *_time);
}

void PlayerPreferenceView::LoadMenu() {
    StoreChoice();
    SceneTransition::OpenMainMenu();
}

void PlayerPreferenceView::UpdateView(float direction, bool isFirstTime) {
    ValidateIndex();
    // Only one slide may run, as two would move the same figure and swap its picture against each
    // other.
    _slide.Stop();
    _slide = StartRoutine(AnimationRoutine(direction, isFirstTime));
    _text->SetText(_textConfig->GetText(ShownOption().TextId, DataHandler::CurrentLanguage()));
}

void PlayerPreferenceView::ValidateIndex() {
    const int count = static_cast<int>(_item.Images.size());
    // The looks form a ring: with three of them, index 3 becomes 0 and -1 becomes 2.
    if (_index >= count) {
        _index = 0;
    } else if (_index < 0) {
        _index = count - 1;
    }
}

Routine PlayerPreferenceView::AnimationRoutine(float direction, bool isFirstTime) {
    const Ref<Transform> figure = &_current._character->GetTransform();
    const float y = figure->AnchoredPosition().y;
    figure->CompleteTweens();
    // A smile still fading in from the last look would show over the next, so both fades are
    // stopped and both faces made transparent.
    for (const Ref<Image>& face : {_current._whiteFace, _current._afroFace}) {
        face->KillTweens();
        face->SetColor(Color::TransparentWhite());
    }

    if (isFirstTime) {
        co_await Seconds(FirstPictureDelay);
        _current._character->SetSprite(ShownOption().PreferencePreviewImage);
    } else {
        // With a `direction` of 1 and `_outPos` at 759, the old look leaves to x = -759, and the
        // new one is placed at 759 and slides to 0. For -1 the sides are swapped.
        figure->AnchoredMoveTo({-_outPos * direction, y}, _timeAnimation);
        co_await Seconds(_timeAnimation);
        // Tweens step after routines, so the last step of the way out would undo the jump.
        figure->KillTweens();
        _current._character->SetSprite(ShownOption().PreferencePreviewImage);
        figure->SetAnchoredPosition({_outPos * direction, y});
        co_await NextFrame();
    }
    figure->AnchoredMoveTo({0, y}, _timeAnimation);
    co_await Seconds(_timeAnimation + SmileDelay);
    // The smile waits for the figure to arrive and a further second. A press before then restarts
    // the routine, so it always belongs to the look on screen.
    const bool isWhite = ShownOption().VariantType == PrefabVariantType::white;
    (isWhite ? _current._whiteFace : _current._afroFace)->FadeTo(1, SmileFadeSeconds);
}

void PlayerPreferenceView::StoreChoice() const {
    DataHandler::SetStoryPreference(_item.StoryId, {ShownOption().VariantType});
}

} // namespace dusk
