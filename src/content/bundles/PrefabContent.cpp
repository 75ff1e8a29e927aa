/*
 * Keeps a list of open bundles, looked up by id. A request goes through OpenEntry, which reuses an
 * open entry or opens the bundle from the story's folder, and the entry then loads its asset once.
 * Releasing an entry closes its bundle at once but leaves freeing the asset to the task pool, if
 * there is one.
 */
#include "content/bundles/PrefabContent.h"

#include "content/text/LetterCase.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/TaskPool.h"

namespace dusk {
namespace {

void Release(PrefabData& entry) {
    if (!entry.IsOpen()) {
        Log::Warning("The bundle \"{}\" was not open when it was released", PeerText(entry.Id));
    }
    entry.Unload();
}

} // namespace

void PrefabData::Unload() {
    // A template and its archive take a while to free, and the frame that lets go of one speaker's bundle is busy
    // showing the next: they go in a coming frame.
    std::any released = std::exchange(_cached, {});
    if (TaskPool* pool = FindService<TaskPool>()) {
        // The task does nothing when run; the asset is let go when the task itself is destroyed.
        // Without a pool that happens at the end of this function.
        pool->Post([released = std::move(released)] {});
    }
    _bundle.Close();
}

std::string PrefabContent::StoryPath() const {
    constexpr const char* Space = " \t\r\n";
    std::string folder = ToLower(StoryId);
    // For a blank id, npos + 1 is 0, so the whole text is erased. " Second " gives "second".
    folder.erase(folder.find_last_not_of(Space) + 1);
    folder.erase(0, folder.find_first_not_of(Space));
    return folder;
}

void PrefabContent::ReadAhead(std::vector<std::string> ids) const {
    std::erase_if(ids, [this](const std::string& id) { return std::ranges::count(_assets, id, &PrefabData::Id) > 0; });
    AssetLoaderHelper::ReadAhead(ids, StoryPath());
}

void PrefabContent::RemoveAsset(const std::string& id) {
    if (const auto entry = std::ranges::find(_assets, id, &PrefabData::Id); entry != _assets.end()) {
        Release(*entry);
        _assets.erase(entry);
    }
}

void PrefabContent::CleatAllCache() {
    std::ranges::for_each(_assets, Release);
    _assets.clear();
}

PrefabData& PrefabContent::OpenEntry(const std::string& id) {
    if (const auto entry = std::ranges::find(_assets, id, &PrefabData::Id); entry != _assets.end()) {
        if (entry->IsOpen()) {
            return *entry;
        }
        // A closed entry is dropped and opened anew, so a bundle downloaded since the last request
        // is found.
        _assets.erase(entry);
    }
    // The reference holds only until the list next changes, so callers must use it at once.
    return _assets.emplace_back(id, AssetLoaderHelper::GetAssetBundle(id, StoryPath()));
}

} // namespace dusk
