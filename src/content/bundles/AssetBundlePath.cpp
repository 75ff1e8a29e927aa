/*
 * Turns bundle ids into paths below three roots: the server's, the download cache's and the
 * streaming copy's. The public path builders go through Below, which checks the id, normalises it
 * and appends it to the root. Cache also prepares the folders on its first call in a run, so
 * asking for a cache path can touch the disk.
 */
#include "content/bundles/AssetBundlePath.h"

#include "content/StoryIds.h"
#include "content/text/LetterCase.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <stdexcept>

namespace dusk {
namespace {

RunWide<bool> hasMadeFolders;

std::string RootIn(const std::filesystem::path& folder) {
    return (folder / AssetBundlePath::RelativePathFireBase).string();
}

/// The one way from an id to a path, so that writing and opening agree on file systems that mind letter case.
std::string Below(const std::string& root, const std::string& file) {
    if (!AssetBundlePath::IsBundleId(file)) {
        throw std::invalid_argument("\"" + file + "\" is not a bundle id");
    }
    // Only the id is lower-cased. The root may contain capitals, and changing them would name
    // another folder where letter case counts.
    return root + AssetBundlePath::PlatformPathValidation(file);
}

} // namespace

std::string AssetBundlePath::Streaming() {
    return RootIn(App().StreamingFolder);
}

std::string AssetBundlePath::Cache() {
    // The flag is set before the work starts, so a second call goes straight to the path.
    if (!std::exchange(*hasMadeFolders, true)) {
        // The first use in a run comes before any download writes there.
        RemoveStrayTemporariesInTree(RootIn(App().DataFolder));
        CreateNeedFolderJustInCase();
    }
    return RootIn(App().DataFolder);
}

void AssetBundlePath::CreateNeedFolderJustInCase() {
    for (const std::string& storyId : StoryIds) {
        // The folder is named by the lower-cased id, "second" for "Second", to match the paths
        // that GetClientCache builds.
        const std::string folder = Below(RootIn(App().DataFolder), storyId);
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        // A folder that cannot be created is logged and the loop goes on, so one failure does not
        // cost the other stories theirs.
        if (failure) {
            Log::Warning("Cannot create {}: {}", folder, failure.message());
        }
    }
}

// Checks the normalised form, so "..\x" is caught like "../x". "a/../b" is refused too, although
// it would stay below the root, and so is "story/", which has no file name.
bool AssetBundlePath::IsBundleId(const std::string& file) {
    const std::filesystem::path path = PlatformPathValidation(file);
    return path.is_relative() && path.has_filename() && file.find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const auto& element) { return element == ".." || element == "."; });
}

std::string AssetBundlePath::GetServer(const std::string& file) {
    return Below(RelativePathFireBase, file);
}

std::string AssetBundlePath::GetServerFolder(const std::string& file) {
    return RemoveLastFileName(GetServer(file));
}

std::string AssetBundlePath::GetClientCache(const std::string& file) {
    return Below(Cache(), file);
}

std::string AssetBundlePath::GetClientStreaming(const std::string& file) {
    return Below(Streaming(), file);
}

std::string AssetBundlePath::PlatformPathValidation(const std::string& path) {
    std::string normal = ToLower(path);
    // Backslashes must be turned before repeats are dropped, so that a mixed run such as "\/" also
    // shrinks to one slash.
    std::ranges::replace(normal, '\\', '/');
    const auto repeats = std::ranges::unique(normal, [](char left, char right) { return left == '/' && right == '/'; });
    normal.erase(repeats.begin(), repeats.end());
    return normal;
}

std::string AssetBundlePath::RemoveLastFileName(const std::string& path, char separator) {
    // "a/b/c" gives "a/b/". Without a separator, rfind returns npos, adding 1 wraps it to 0, and
    // the folder is empty.
    std::string folder = path.substr(0, path.rfind(separator) + 1);
    std::ranges::replace(folder, separator, '/');
    return PlatformPathValidation(folder);
}

std::string AssetBundlePath::GetFile(std::string_view path) {
    // One trailing slash is ignored: "a/b/" gives "b", as "a/b" does.
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string AssetBundlePath::BytesToHash(std::string_view bytes) {
    return ToBase64(Md5(bytes));
}

} // namespace dusk
