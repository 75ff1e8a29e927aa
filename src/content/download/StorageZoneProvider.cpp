#include "content/download/StorageZoneProvider.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/configs/RuntimeConfig.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "services/Deployment.h"

namespace dusk {
namespace {

/// The bundle's server path with a leading slash, so escaped that no id can add a query or change the host.
std::string UrlPath(const std::string& bundleId) {
    std::string path;
    for (const auto& segment : std::filesystem::path(AssetBundlePath::GetServer(bundleId))) {
        path += "/" + EscapeUrlSegment(segment.string());
    }
    return path;
}

} // namespace

void StorageZoneProvider::InitIfNeed() {
    StorageName = RuntimeConfig::BunnyInstanceId();
    _accessKey = RuntimeConfig::BunnyCDNIdWrite();
}

void StorageZoneProvider::CheckForMD5(const std::string& /*relativePath*/,
                                      const std::function<void(bool, std::string)>& /*onFinish*/) {
    throw std::logic_error("CheckForMD5 is not implemented");
}

HttpRequest StorageZoneProvider::DownloadRequest(const std::string& relativePath, int timeoutSeconds) const {
    return {.Url = "https://" + StorageName + Deployed().Cdn.PullZoneSuffix + UrlPath(relativePath),
            .TimeoutSeconds = timeoutSeconds};
}

HttpRequest StorageZoneProvider::UploadRequest(const std::string& relativePath) const {
    return StorageRequest(HttpMethod::Put, relativePath);
}

HttpRequest StorageZoneProvider::ExistenceRequest(const std::string& relativePath) const {
    HttpRequest request = StorageRequest(HttpMethod::Get, relativePath);
    request.Headers.emplace_back("Accept", "*/*");
    return request;
}

HttpRequest StorageZoneProvider::StorageRequest(HttpMethod method, const std::string& relativePath) const {
    const std::string zone = "https://" + Deployed().Cdn.StorageHost + "/" + EscapeUrlSegment(StorageName);
    return {.Method = method, .Url = zone + UrlPath(relativePath), .Headers = {{"AccessKey", _accessKey}}};
}

bool StorageZoneProvider::PrepareCacheFile(const std::string& file) {
    try {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::filesystem::remove(file);
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Warning("{}", Log::Describe(failure));
        return false;
    }
}

} // namespace dusk
