#pragma once

#include "engine/core/Action.h"

#include <functional>
#include <string>

namespace dusk {

using OutcomeCallback = std::function<void(bool)>;

/// One way to the CDN. Each `relativePath` is a bundle id.
class IFileNetworkProvider {
public:
    using DownloadCallback = std::function<void(bool success, IFileNetworkProvider& provider)>;

    virtual ~IFileNetworkProvider() = default;

    /// Reads the zone's settings.
    virtual void InitIfNeed() = 0;
    /// Fetches the bundle into its cache file. The last two callbacks are notices that come before `onFinish`.
    virtual void DownloadFile(const std::string& relativePath, DownloadCallback onFinish, Action onFailToSave,
                              Action onWeekInternet) = 0;
    /// Puts the bundle's streaming copy into the zone's storage. Without a readable copy it fails and sends nothing.
    virtual void UploadFile(const std::string& relativePath, OutcomeCallback onFinish) = 0;
    virtual void CheckIfFileExists(const std::string& relativePath, OutcomeCallback onFinish) = 0;
};

} // namespace dusk
