#pragma once

#include "content/download/StorageZoneProvider.h"
#include "engine/core/WallClock.h"
#include "engine/net/Http.h"
#include "framework/timing/WaitRoutineSystem.h"

#include <cstdint>
#include <vector>

namespace dusk {

/// The provider that the game downloads with. Everything happens on the main thread.
/// Destroying it cancels its downloads, and none of its callbacks comes any more.
class BunnyProviderV2 final : public StorageZoneProvider {
public:
    /// An entry of the storage API's file listing.
    struct StorageObject {
        std::string Guid;
        std::string UserId;
        DateTime DateCreated = MinDateTime;
        DateTime LastChanged = MinDateTime;
        std::string StorageZoneName;
        std::string Path;
        std::string ObjectName;
        std::int64_t Length = 0;
        bool IsDirectory = false;
        int ServerId = 0;
        std::int64_t StorageZoneId = 0;

        std::string FullPath() const { return Path + ObjectName; }
    };

    struct StorageListing {
        std::vector<StorageObject> StorageObjects;
    };

    /// `wait` hosts the watchdogs; without it a stall goes unreported.
    explicit BunnyProviderV2(Ref<WaitRoutineSystem> wait) : _wait(std::move(wait)) {}
    ~BunnyProviderV2() override;

    /// A stalled transfer is reported through `onWeekInternet`, and goes on.
    void DownloadFile(const std::string& relativePath, DownloadCallback onFinish, Action onFailToSave,
                      Action onWeekInternet) override;
    void UploadFile(const std::string& relativePath, OutcomeCallback onFinish) override;
    void UploadFile(const std::string& relativePath, OutcomeCallback onFinish, int /*times*/) {
        UploadFile(relativePath, std::move(onFinish));
    }
    void CheckIfFileExists(const std::string& relativePath, OutcomeCallback onFinish) override;

private:
    struct Download;

    void OnDownloaded(Download& download, const HttpResponse& response);
    void Finish(const Download& download, bool success);

    Ref<WaitRoutineSystem> _wait;
    std::vector<HttpHandle> _downloads;
};

} // namespace dusk
