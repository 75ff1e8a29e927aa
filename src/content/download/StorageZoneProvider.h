#pragma once

#include "content/download/IFileNetworkProvider.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpMessage.h"

namespace dusk {

/// What the providers share: the zone's settings, its requests, and the checks on paths.
/// Making a request throws `std::invalid_argument` for an id that is not a bundle's.
class StorageZoneProvider : public Object, public IFileNetworkProvider {
public:
    std::string StorageName;

    void InitIfNeed() final;

    /// The storage API tells no digests, so this always throws `std::logic_error`.
    [[noreturn]] static void CheckForMD5(const std::string& relativePath,
                                         const std::function<void(bool, std::string)>& onFinish);

protected:
    HttpRequest DownloadRequest(const std::string& relativePath, int timeoutSeconds) const;
    /// Without its body.
    HttpRequest UploadRequest(const std::string& relativePath) const;
    HttpRequest ExistenceRequest(const std::string& relativePath) const;

    /// Makes the file's folder and deletes an old copy. False, and logged, when that cannot be done.
    static bool PrepareCacheFile(const std::string& file);

private:
    HttpRequest StorageRequest(HttpMethod method, const std::string& relativePath) const;

    std::string _accessKey;
};

} // namespace dusk
