/*
 * Hands out the run's shared manifest, looks bundles up in it and rebuilds it from the bundle
 * folders on disk. A rebuild turns each regular file of the stories' folders and the common one
 * into a row of size, id and hash. The CDN settings come from the deployment instead.
 */
#include "content/configs/RuntimeConfig.h"

#include "content/StoryIds.h"
#include "content/bundles/AssetBundlePath.h"
#include "content/text/LetterCase.h"
#include "engine/data/AssetLoading.h"
#include "framework/files/ForceFileUtils.h"
#include "services/Deployment.h"

#include <cmath>
#include <set>

namespace dusk {
namespace {

constexpr float BytesPerMebibyte = 1024 * 1024;

RunWide<Asset<RuntimeConfig>> config;

void AppendRows(std::vector<FileHash>& rows, const std::filesystem::path& bundleRoot, const std::string& folder) {
    // Sorted, so that the same files always give the same manifest.
    std::set<std::filesystem::path> files;
    // Subfolders are not entered, and a missing folder throws here.
    for (const auto& entry : std::filesystem::directory_iterator(bundleRoot / folder)) {
        if (entry.is_regular_file()) {
            files.insert(entry.path());
        }
    }
    for (const std::filesystem::path& file : files) {
        const Bytes bytes = ForceFileUtils::ForceReadFile(file);
        // The default rounding mode takes halves to the even number.
        const auto size = static_cast<int>(std::lrint(static_cast<float>(bytes.size()) / BytesPerMebibyte));
        rows.push_back({size, folder + "/" + file.filename().string(), AssetBundlePath::BytesToHash(bytes)});
    }
}

} // namespace

Asset<RuntimeConfig> RuntimeConfig::Get() {
    // While the handle is empty, each call searches again, so a resource that turns up later is
    // still found.
    if (!*config) {
        *config = FindAsset<RuntimeConfig>(ResourceName);
    }
    return *config;
}

const std::string& RuntimeConfig::BunnyInstanceId() {
    return Deployed().Cdn.Zone;
}

const std::string& RuntimeConfig::BunnyCDNIdWrite() {
    return Deployed().Cdn.AccessKey;
}

const std::string& RuntimeConfig::FirebaseInstanceId() {
    return Deployed().Cdn.BucketUrl;
}

const FileHash* RuntimeConfig::FindHash(const std::string& bundleId) const {
    // The first matching row wins. The result points into Hashes, so it must not be kept across a
    // rebuild.
    const auto found =
        std::ranges::find(Hashes, ToLower(bundleId), [](const FileHash& row) { return ToLower(row.FileServerId); });
    return found == Hashes.end() ? nullptr : &*found;
}

void RuntimeConfig::FindAllHashIds() {
    FindAllHashIds(AssetBundlePath::Streaming());
}

void RuntimeConfig::FindAllHashIds(const std::filesystem::path& bundleRoot) {
    Hashes.clear();
    for (const std::string& storyId : StoryIds) {
        AppendRows(Hashes, bundleRoot, ToLower(storyId));
    }
    AppendRows(Hashes, bundleRoot, AssetBundlePath::Common);
}

} // namespace dusk
