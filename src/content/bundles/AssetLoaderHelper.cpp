/*
 * Opens bundles from the download cache or the streaming copy, both through OpenIfPresent, which
 * is handed the rule that builds the path. Absent files and malformed ids give a closed handle.
 * Damage in the cache ends in ReportDamage, which logs it and raises the warning, while damage in
 * the streaming copy is thrown on to the caller.
 */
#include "content/bundles/AssetLoaderHelper.h"

#include "content/bundles/AssetBundlePath.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "framework/files/ForceFileUtils.h"
#include "panels/errors/CanvasLoadWarning.h"

namespace dusk {
namespace {

using PathRule = std::string (*)(const std::string&);

/// Throws `DataError` for a file that is not a sound bundle.
Bundle OpenIfPresent(PathRule pathOf, const std::string& id, const std::string& storyPath) {
    if (id.empty()) {
        return {};
    }
    // The two parts are checked before joining because the path rules throw for a bad id, and here
    // it should end as a closed handle.
    if (!AssetBundlePath::IsBundleId(id) || !AssetBundlePath::IsBundleId(storyPath)) {
        Log::Error("\"{}/{}\" is not a bundle id", PeerText(storyPath), PeerText(id));
        return {};
    }
    const std::string file = pathOf(storyPath + "/" + id);
    std::error_code ignored;
    // With an error code, a failed check does not throw but counts as an absent file.
    return std::filesystem::exists(file, ignored) ? Bundle::Open(file) : Bundle();
}

} // namespace

Bundle AssetLoaderHelper::GetPrefabFromCache(const std::string& id, const std::string& storyPath) {
    try {
        return OpenIfPresent(AssetBundlePath::GetClientCache, id, storyPath);
    } catch (const DataError& failure) {
        ReportDamage(failure);
        return {};
    }
}

void AssetLoaderHelper::ReadAhead(const std::vector<std::string>& ids, const std::string& storyPath) {
    std::vector<std::filesystem::path> files;
    for (const std::string& id : ids) {
        // Bad ids are skipped without a log entry, since this is only preparation; opening one
        // reports it.
        if (AssetBundlePath::IsBundleId(id) && AssetBundlePath::IsBundleId(storyPath)) {
            files.emplace_back(AssetBundlePath::GetClientCache(storyPath + "/" + id));
        }
    }
    Bundle::ReadAhead(files);
}

Bundle AssetLoaderHelper::GetPrefabFromStreamingAssets(const std::string& id, const std::string& storyPath) {
    return OpenIfPresent(AssetBundlePath::GetClientStreaming, id, storyPath);
}

std::string AssetLoaderHelper::GetHashFromFile(const std::string& id, const std::string& storyPath) {
    // Opening comes first so that a hash is computed only for a file that is a sound bundle; a
    // damaged one throws DataError here.
    if (!GetPrefabFromStreamingAssets(id, storyPath).IsOpen()) {
        throw std::runtime_error("Not found file for Hash");
    }
    const std::string file = AssetBundlePath::GetClientStreaming(storyPath + "/" + id);
    return AssetBundlePath::BytesToHash(ForceFileUtils::ForceReadFile(file));
}

void AssetLoaderHelper::ShowErrorPopup() {
    // Where no warning panel exists, the log entry is the only trace of the damage.
    if (const Ref<CanvasLoadWarning> warning = CanvasLoadWarning::Instance()) {
        warning->Show();
    }
}

void AssetLoaderHelper::ReportDamage(const DataError& failure) {
    Log::Error("{}", Log::Describe(failure));
    ShowErrorPopup();
}

} // namespace dusk
