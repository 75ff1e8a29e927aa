#pragma once

#include "content/download/StorageZoneProvider.h"
#include "engine/routines/Routine.h"

namespace dusk {

/// A provider that works on pool tasks, all through one shared client. Call it on the main thread.
///
/// A download calls back on the main thread; an upload or an existence check calls back on its worker.
class BunnyProviderV4 final : public StorageZoneProvider {
public:
    /// An answer that is not a success is reported through `onWeekInternet` before the download fails.
    void DownloadFile(const std::string& relativePath, DownloadCallback onFinish, Action onFailToSave,
                      Action onWeekInternet) override;
    void UploadFile(const std::string& relativePath, OutcomeCallback onFinish) override;
    void UploadFile(const std::string& relativePath, OutcomeCallback onFinish, int /*times*/) {
        UploadFile(relativePath, std::move(onFinish));
    }
    void CheckIfFileExists(const std::string& relativePath, OutcomeCallback onFinish) override;

    /// Cancels the pending requests of every instance; they call nothing back.
    static void Stop();

private:
    Routine Download(std::string relativePath, DownloadCallback onFinish, Action onFailToSave, Action onWeekInternet);
};

} // namespace dusk
