// What the router's component does in the loading scene.

#include "content/bundles/AssetBundlePath.h"
#include "content/configs/RuntimeConfig.h"
#include "content/download/FileNetworkServices.h"
#include "content/model/ContentGraph.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/host/Device.h"
#include "engine/io/Bundle.h"
#include "engine/scene/SceneManager.h"
#include "playerdata/DataHandler.h"
#include "story/routing/BundleLists.h"
#include "story/routing/SceneTransition.h"

#include <utility>

namespace dusk {

namespace {

constexpr float PollSeconds = 0.2f;
// How long the full bar stays in view before the next scene is loaded.
constexpr float FullBarSeconds = 0.3f;
constexpr float NetworkCheckSeconds = 1;

/// The bundles of the chapter in which play will resume; without a story, the shared one alone.
std::vector<std::string> ListBundlesAhead(const Asset<ContentGraph>& story) {
    if (!story) {
        return {AssetBundlePath::CommonBundleId};
    }
    const ProgressData progress = DataHandler::GetSave(story->StoryId);
    const PrefabVariantType look = DataHandler::GetStoryPreference(story->StoryId).ActorVariant;
    return ListChapterBundles(*story, *story->FindChapter(progress.CurrentChapter), look);
}

/// A bundle that the manifest does not list has no size, and no hash to be checked against.
FileHash ManifestRow(const std::string& id) {
    const FileHash* row = RuntimeConfig::Get()->FindHash(id);
    return row ? *row : FileHash{};
}

} // namespace

// Defined where FileNetworkServices is a complete type, which the unique_ptr in _network needs in
// order to destroy it.
SceneTransition::SceneTransition() = default;
SceneTransition::~SceneTransition() = default;

void SceneTransition::Start() {
    ShowWarning(nullptr);
    ShowPicture();
    StartRoutine(WatchNetwork());
    StartRoutine(Run());
}

Routine SceneTransition::Run() {
    // Remembers which request this run serves. If the count has changed by the end, the run does
    // not load the scene.
    const int request = *_requests;
    if (*_isDefaultStory) {
        *_content = _defaultStoryConfig;
    }
    *success = 0;
    *_ids = ListBundlesAhead(*_content);
    Bundle::CloseAll();
    _network = std::make_unique<FileNetworkServices>();
    for (const std::string& id : *_ids) {
        // Summed up before the first download, so the total does not grow while files arrive.
        // Bundles without a manifest row add 0.
        _totalSizeMB += ManifestRow(id).size;
    }

    co_await DownloadInBatches(*_ids);
    // Fills the bar whatever the sizes added up to.
    Progress = 1;
    co_await Seconds(FullBarSeconds);
    if (_isValidInternet && request == *_requests) {
        Scenes().LoadAsync(*_nextScene);
    }
}

// Starts the downloads some frames apart and pauses after every amountConcurrent of them until all
// sent so far have succeeded. If that number were 4, the fifth would start once success reached 4.
// Only successes count, so the run does not move on while a bundle is missing. The ids are taken
// by value, so the coroutine keeps its own copy across its waits.
Routine SceneTransition::DownloadInBatches(std::vector<std::string> ids) {
    int sent = 0;
    for (const std::string& id : ids) {
        ++sent;
        Download(id);
        co_await NextFrame();
        if (sent % amountConcurrent == 0) {
            co_await Until([sent] { return *success >= sent; });
        }
        co_await NextFrame();
    }
    // Waits for the last batch, which may be a partial one: of 10 bundles in batches of 4, the
    // final 2 are awaited here.
    while (*success < sent) {
        co_await Seconds(PollSeconds);
    }
}

/// Transfers rarely survive a change of network, so the run starts over. An outage between the two is looked past.
Routine SceneTransition::WatchNetwork() {
    using enum NetworkReachability;
    NetworkReachability startedOn = Device().Reachability();
    if (startedOn != NotReachable) {
        co_await NextFrame();
    }
    for (;;) {
        const NetworkReachability now = Device().Reachability();
        // A run that began offline takes the first network it sees as its own, and does not start
        // over because of it.
        if (startedOn == NotReachable) {
            startedOn = now;
        } else if (now != NotReachable && now != startedOn) {
            // Cleared before Reload, so this run cannot load the next scene even if its downloads
            // still finish.
            _isValidInternet = false;
            Reload();
            co_return;
        }
        co_await Seconds(NetworkCheckSeconds);
    }
}

void SceneTransition::ShowPicture() const {
    for (std::size_t index = 0; index < Transitions.size(); ++index) {
        // cmp_equal compares by value across signed and unsigned types, so a negative index
        // matches no picture and is not turned into a huge position.
        Transitions[index]->SetActive(std::cmp_equal(index, *_transitionIndex));
    }
}

void SceneTransition::Download(const std::string& id) {
    const FileHash row = ManifestRow(id);
    // The id and size are copied into the callback, as `id` is only a reference and may be gone by
    // the time the transfer ends.
    const auto onFinish = [this, id, size = row.size](bool isPresent) { OnFinished(id, size, isPresent); };
    const auto onFailToSave = [this] {
        Log::Message("Fail to Save");
        ShowWarning(WariningNotDownloaded);
    };
    const auto onFailToLoad = [this] {
        Log::Message("Fail to Download");
        // Keeps the warning up: OnFinished hides warnings only while this is false.
        _isStuck = true;
        ShowWarning(WeakInternet);
    };
    _network->DownloadFile(id, row.Hash, onFinish, onFailToSave, onFailToLoad, [this] { OnWeakConnection(); });
}

void SceneTransition::OnFinished(const std::string& id, int size, bool isPresent) {
    Log::Message("{}", PeerText(id));
    if (!isPresent) {
        // Leaves by the exception below before success is raised, so a missing bundle is never
        // counted as loaded.
        _isStuck = true;
        ShowWarning(WariningNotDownloaded);
        throw std::runtime_error("Not able to load");
    }
    _loadedSize += size;
    ++*success;
    // The larger of the two as divisor keeps the result from passing 1. With 30 of 120 loaded it
    // is 0.25, and with 130 of 120 it is 130 / 130 = 1.
    Progress = static_cast<float>(Current()) / static_cast<float>(std::max(Current(), Total()));
    if (!_isStuck) {
        ShowWarning(nullptr);
    }
}

void SceneTransition::OnWeakConnection() {
    Log::Message("Week internet");
    // exchange returns the old value, so only the first report of a weak connection shows the
    // warning. Later ones are just logged.
    if (!std::exchange(_wasWeakConnection, true)) {
        ShowWarning(WeakInternet);
    }
}

// Shows at most one of the two warnings, since each is switched by comparison with the argument.
// Null hides both.
void SceneTransition::ShowWarning(const Ref<GameObject>& warning) const {
    WariningNotDownloaded->SetActive(warning == WariningNotDownloaded);
    WeakInternet->SetActive(warning == WeakInternet);
}

} // namespace dusk
