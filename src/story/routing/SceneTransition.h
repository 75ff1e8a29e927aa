#pragma once

#include "engine/core/RunContext.h"
#include "engine/data/Asset.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace dusk {

class ContentGraph;
class FileNetworkServices;

/// The way from scene to scene. The statics route a request, and the newest request wins. The component is the loading
/// scene's: it makes the bundles of the chapter ahead present, and then opens the scene that was asked for.
class SceneTransition final : public Component {
public:
    /// Transition indexes. From 1 up they pass through the loading scene, and choose its picture.
    static constexpr int StartUpTransition = -1;
    static constexpr int MenuTransition = 0;
    static constexpr int FirstStoryTransition = 1;
    /// How many bundles are asked for before the run waits for them.
    static constexpr int amountConcurrent = 3;

    SceneTransition();
    ~SceneTransition() override;

    /// `sceneName` is the index of the scene behind the loading scene, and `time` the start-up logins failed so far.
    static void LoadScene(int transitionIndex, int sceneName, Asset<ContentGraph> contentGraph, int time,
                          bool isDefaultStory);
    /// Enters a story. One that is not in the story list leads to the main menu.
    static void LoadStory(Asset<ContentGraph> story, int time = 0);
    /// Goes from the story at this position of the story list to the main menu, behind that story's loading picture.
    static void LeaveStory(int storyIndex);
    /// Opens the main menu at once. This needs neither the network nor a login.
    static void OpenMainMenu();
    /// Logs in, then opens the main menu or, for a player who has read nothing, the first story choice.
    static void StartUp();
    /// Repeats the last request.
    static void Reload();
    /// The last step of every request: opens the scene that it leads to first.
    static void MoveToScene();

    /// For after the download cache has been deleted.
    static void ClearCachedIdsBecauseErrorLoad();
    /// Whether the story offers a choice of the heroine's look.
    static bool IsWithPrefs(const std::string& storyId);
    /// Every bundle id of a whole story.
    static std::vector<std::string> FindAllIds(const ContentGraph& story);

    /// The bundles of the last loading run, and how many of them have arrived.
    static int Total() { return static_cast<int>(_ids->size()); }
    static int Current() { return *success; }
    int TotalSizeMB() const { return _totalSizeMB; }
    int LoadedSize() const { return _loadedSize; }

    // For the loading scene's buttons.
    void LoadMainMenu() { StartUp(); }
    void BackToMenu() { OpenMainMenu(); }
    void Retry() { Reload(); }

    /// The fraction of the bundles that has arrived.
    float Progress = 0;
    /// The loading pictures by transition index.
    std::vector<Ref<GameObject>> Transitions;
    Ref<GameObject> WariningNotDownloaded;
    Ref<GameObject> WeakInternet;

private:
    void Start() override;
    Routine Run();
    Routine DownloadInBatches(std::vector<std::string> ids);
    Routine WatchNetwork();
    void ShowPicture() const;
    void Download(const std::string& id);
    void OnFinished(const std::string& id, int size, bool isPresent);
    void OnWeakConnection();
    /// Shows this warning and hides the other; null hides both.
    void ShowWarning(const Ref<GameObject>& warning) const;

    static inline RunWide<int> _transitionIndex;
    static inline RunWide<int> _nextScene;
    static inline RunWide<Asset<ContentGraph>> _content;
    static inline RunWide<bool> _isDefaultStory;
    /// Counts the requests, so that work for an older one can tell that it has been overtaken.
    static inline RunWide<int> _requests;
    static inline RunWide<std::vector<std::string>> _ids;
    static inline RunWide<int> success;

    Asset<ContentGraph> _defaultStoryConfig;
    /// It ends with this scene, so the downloads of an abandoned run never call back.
    std::unique_ptr<FileNetworkServices> _network;
    int _totalSizeMB = 0;
    int _loadedSize = 0;
    bool _isValidInternet = true;
    bool _wasWeakConnection = false;
    /// A bundle has failed for good: the run cannot complete, and its warning must stay.
    bool _isStuck = false;

    BOOST_DESCRIBE_CLASS(SceneTransition, (),
                         (LoadMainMenu, BackToMenu, Retry, Transitions, WariningNotDownloaded, WeakInternet), (),
                         (_defaultStoryConfig))
};

} // namespace dusk
