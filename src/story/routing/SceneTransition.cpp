// The routing. What the component does in the loading scene is in LoadingRun.cpp.

#include "story/routing/SceneTransition.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/model/ContentGraph.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "story/routing/BundleLists.h"
#include "story/routing/LookScreen.h"
#include "story/routing/StartUpLogin.h"

namespace dusk {

void SceneTransition::LoadScene(int transitionIndex, int sceneName, Asset<ContentGraph> contentGraph, int time,
                                bool isDefaultStory) {
    // Every request takes a new number before it overwrites the shared state. A retry still
    // pending from an older start-up then finds a different number, returns false and leaves the
    // newer request alone.
    const int request = ++*_requests;
    *_transitionIndex = transitionIndex;
    *_isDefaultStory = isDefaultStory;
    *_nextScene = sceneName;
    *_content = std::move(contentGraph);
    // A request without content, such as the one for the main menu, leaves the runtime story id as
    // it was.
    if (*_content) {
        DataHandler::SetRuntimeStoryId((*_content)->StoryId);
    }
    if (transitionIndex != StartUpTransition) {
        MoveToScene();
        return;
    }
    const auto retry = [request](int failures) {
        if (request != *_requests) {
            return false;
        }
        // Going through LoadScene again gives the retry a request number of its own, so the next
        // failure is checked against that one.
        LoadScene(*_transitionIndex, *_nextScene, *_content, failures, false);
        return true;
    };
    LogInAtStartUp({.Failures = time, .OnLoggedIn = MoveToScene, .Retry = retry});
}

void SceneTransition::LoadStory(Asset<ContentGraph> story, int time) {
    // The index is taken before the story is moved from. Position 2 gives transition 3, while an
    // index of -1 would give 0, which is MenuTransition.
    const int index = StoryIndexOf(story->StoryId);
    LoadScene(FirstStoryTransition + index, SceneIndex::FirstStory + index, std::move(story), time, false);
}

void SceneTransition::LeaveStory(int storyIndex) {
    // With null content MoveToScene skips the look screen, so the way out runs through the loading
    // scene.
    LoadScene(FirstStoryTransition + storyIndex, SceneIndex::MainMenu, nullptr, 0, false);
}

void SceneTransition::OpenMainMenu() {
    LoadScene(MenuTransition, SceneIndex::MainMenu, nullptr, 0, false);
}

void SceneTransition::StartUp() {
    LoadScene(StartUpTransition, SceneIndex::MainMenu, nullptr, 0, false);
}

void SceneTransition::Reload() {
    // The failure count starts again at 0, so a repeated start-up is not charged with earlier
    // failures.
    LoadScene(*_transitionIndex, *_nextScene, *_content, 0, false);
}

void SceneTransition::MoveToScene() {
    const Asset<ContentGraph>& story = *_content;
    if (*_transitionIndex == MenuTransition) {
        Scenes().Load(SceneName::MainMenu);
    } else if (*_transitionIndex == StartUpTransition) {
        // On start-up this is asked after the login has succeeded or been passed over, so progress
        // that the login brought counts.
        Scenes().Load(DataBaseProxy::Instance().HasProgress() ? SceneName::MainMenu : SceneName::SelectStory);
    } else if (story && IsWithPrefs(story->StoryId) && !DataHandler::IsSetPrefs(story->StoryId)) {
        Service<ILookScreen>().Open(story, 0);
    } else {
        Scenes().Load(SceneName::Loading);
    }
}

void SceneTransition::ClearCachedIdsBecauseErrorLoad() {
    _ids->clear();
    AssetBundlePath::CreateNeedFolderJustInCase();
}

bool SceneTransition::IsWithPrefs(const std::string& storyId) {
    return storyId == StoryIds.front() || storyId == DefaultStoryId;
}

std::vector<std::string> SceneTransition::FindAllIds(const ContentGraph& story) {
    return ListStoryBundles(story);
}

} // namespace dusk
