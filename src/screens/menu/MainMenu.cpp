/*
 * Runs the menu's music, fades between the story pages and starts a story from its saved position.
 * All pages stay in `Stories`, whose order must match the story ids, as `OnStart` uses a story's
 * index to pick its page. `ShowStory` makes one page interactable before it refreshes that page's
 * card. `LoadStory` moves the save past skipped scenes before the transition starts.
 */
#include "screens/menu/MainMenu.h"

#include "content/model/ContentGraph.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "playerdata/DataHandler.h"
#include "screens/menu/MenuStoryView.h"
#include "screens/menu/ScrollHandler.h"
#include "story/routing/SceneTransition.h"

#include <algorithm>
#include <optional>

namespace dusk {
namespace {

constexpr float MusicFadeSeconds = 2;
constexpr float PageFadeSeconds = 1;

/// Where the position's scene leads, if it is one to be skipped and leads anywhere.
std::optional<ProgressData> StepOverSkippedScene(ContentGraph& story, ProgressData position) {
    const Ref<Chapter> chapter = story.FindChapter(position.CurrentChapter);
    const Ref<SceneDialog> scene = chapter->SceneDialogs().Find(position.CurrentScene);
    if (!scene || !scene->IsIgnore) {
        return std::nullopt;
    }
    // The way into another chapter goes to its first scene, and `NextId` is not looked at.
    if (scene->MoveToNextChapter) {
        position.CurrentChapter = scene->NextChapter;
        position.CurrentScene = story.FindChapter(scene->NextChapter)->SceneDialogs().Front().Id;
        return position;
    }
    // An unknown scene id would read as the start of the chapter.
    if (!chapter->SceneDialogs().Find(scene->NextId)) {
        return std::nullopt;
    }
    position.CurrentScene = scene->NextId;
    return position;
}

} // namespace

void MainMenu::OnStart() {
    MainMenuAudioSource->KillTweens();
    MainMenuAudioSource->SetClip(MainMenuMusic);
    MainMenuAudioSource->Play();
    MainMenuAudioSource->FadeTo(1, MusicFadeSeconds);

    // The index is negative when no story matches, and the default story's page is shown instead.
    const int lastEntered = StoryIndexOf(DataHandler::RuntimeStoryId());
    ShowStory(lastEntered >= 0 ? lastEntered : StoryIndexOf(DefaultStoryId), 0);
    // The first page should simply be there, so the fades that `ShowStory` has just begun are
    // completed.
    for (const Ref<CanvasGroup>& page : Stories) {
        page->CompleteTweens();
    }
}

void MainMenu::ShowStory(int index, float waitTime) {
    const Ref<CanvasGroup> shown = Stories.at(index);
    for (const Ref<CanvasGroup>& page : Stories) {
        const bool isShown = page == shown;
        page->SetInteractable(isShown);
        page->SetBlocksRaycasts(isShown);
        // A fade from an earlier change would pull the page's alpha the other way.
        page->KillTweens();
        page->FadeTo(isShown ? 1 : 0, PageFadeSeconds);
    }

    const Ref<MenuStoryView> card = shown->GetObject().GetComponent<MenuStoryView>();
    card->UpdateView();
    StartRoutine(Wait(waitTime, [this, card] { ScrollHandler->ScrollCenterTo(card->MainButton); }));
}

void MainMenu::CheckForIsIgnore(ContentGraph& contentGraph) {
    // `way` holds each position passed. If A and B are skipped and lead to C, it becomes A, B, C
    // and C is saved. If B leads back to A, A is found in it, and the loop ends with nothing
    // saved.
    std::vector way{DataHandler::GetSave(contentGraph.StoryId)};
    while (const std::optional<ProgressData> next = StepOverSkippedScene(contentGraph, way.back())) {
        if (std::ranges::find(way, *next) != way.end()) {
            Log::Error("The skipped scenes of the story {} form a cycle at the scene {}", contentGraph.StoryId,
                       next->CurrentScene);
            return;
        }
        way.push_back(*next);
    }
    // A single entry means that no scene was skipped, so the save is not written.
    if (way.size() > 1) {
        DataHandler::SetSave(contentGraph.StoryId, way.back());
    }
}

void MainMenu::OnDestroy() {
    for (const Ref<CanvasGroup>& page : Stories) {
        // A page may already be gone when the menu is destroyed.
        if (page) {
            page->KillTweens();
        }
    }
}

void MainMenu::LoadStory(const Asset<ContentGraph>& story) {
    CheckForIsIgnore(*story);
    SceneTransition::LoadStory(story);
}

} // namespace dusk
