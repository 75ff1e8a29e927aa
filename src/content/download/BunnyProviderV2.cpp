/*
 * Moves bundles between the local folders and the storage zone over HTTP. A download has its cache
 * file prepared, is sent, and may get a watchdog routine beside it; the answer stops the watchdog,
 * is written to the cache file and ends in the finish callback. The provider keeps the request
 * handles so that its destructor can cancel them.
 */
#include "content/download/BunnyProviderV2.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/download/FileNetworkServices.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "framework/files/ForceFileUtils.h"

namespace dusk {
namespace {

/// How long a reported stall is left alone.
constexpr float StallQuietSeconds = 90;

// Compares the byte count at each check with the one last seen to grow, first after 40 seconds and
// then every 5. The parameters are taken by value because the routine outlives the call that
// starts it.
Routine WatchForStall(HttpHandle request, std::string relativePath, Action onWeekInternet) {
    std::size_t seenBytes = 0;
    co_await Seconds(FileNetworkServices::WaitForCheckBinary);
    while (!request.IsDone()) {
        if (request.DownloadedBytes() > seenBytes) {
            seenBytes = request.DownloadedBytes();
        } else {
            Log::Message("[Bunny] Week internet: {}", PeerText(relativePath));
            CallIfSet(onWeekInternet);
            // With the loop's own delay, the next check comes 95 seconds after a report.
            co_await Seconds(StallQuietSeconds);
        }
        co_await Seconds(FileNetworkServices::WaitDelayLoopCheckBinary);
    }
}

} // namespace

// The state of one download. The request's callback shares ownership of it, so it is still there
// when the answer comes.
struct BunnyProviderV2::Download {
    std::string RelativePath;
    std::string File;
    DownloadCallback OnFinish;
    Action OnFailToSave;
    RoutineHandle Watchdog;
    // Set by the first answer; a later one is logged and dropped, so that OnFinish does not run
    // again.
    bool WasHandled = false;
};

BunnyProviderV2::~BunnyProviderV2() {
    std::ranges::for_each(_downloads, &HttpHandle::Cancel);
}

void BunnyProviderV2::DownloadFile(const std::string& relativePath, DownloadCallback onFinish, Action onFailToSave,
                                   Action onWeekInternet) {
    const auto download = std::make_shared<Download>(Download{
        relativePath, AssetBundlePath::GetClientCache(relativePath), std::move(onFinish), std::move(onFailToSave)});
    // Without a prepared cache file no request is sent, and both callbacks run before this method
    // returns.
    if (!PrepareCacheFile(download->File)) {
        CallIfSet(download->OnFailToSave);
        Finish(*download, false);
        return;
    }

    Log::Message("[BunnyV2] Start Download File:{}", PeerText(download->File));
    // The timeout is the largest int, so in practice a slow transfer is noticed by the watchdog
    // and not ended by the clock.
    const HttpHandle request =
        Http().Send(DownloadRequest(relativePath, FileNetworkServices::WaitForRequestTimeout),
                    Weak(this, [this, download](const HttpResponse& response) { OnDownloaded(*download, response); }));
    // Finished handles are dropped whenever a new download starts, which keeps the list from
    // growing over a long run.
    std::erase_if(_downloads, std::mem_fn(&HttpHandle::IsDone));
    _downloads.push_back(request);
    if (_wait) {
        download->Watchdog = _wait->StartRoutine(WatchForStall(
            request, relativePath, Weak(this, [notice = std::move(onWeekInternet)] { CallIfSet(notice); })));
    }
}

void BunnyProviderV2::OnDownloaded(Download& download, const HttpResponse& response) {
    // Stopped before anything else, so that no stall is reported for a transfer that has already
    // been answered.
    download.Watchdog.Stop();
    if (std::exchange(download.WasHandled, true)) {
        Log::Warning("Was called 2 times: {} Provider: BunnyProviderV2", PeerText(download.RelativePath));
        return;
    }
    if (!response.IsSuccess()) {
        Log::Message("<color=red>[BunnyV2] Fail Download File:{}</color> {}", PeerText(download.File),
                     DescribeFailure(response));
        Finish(download, false);
        return;
    }
    // An empty body is only logged here and still written. FileNetworkServices::OnDownloaded then
    // finds nothing in the cache and ends the request with false.
    if (response.Body.empty()) {
        Log::Message("<color=red>[BunnyV2] Empty Download File:{}</color> HTTP status {}, {} bytes",
                     PeerText(download.File), response.Status, response.Body.size());
    }
    // The write may report its failure twice, so it is only noted here.
    bool isSaved = true;
    ForceFileUtils::ForceWriteFile(download.File, response.Body, [&isSaved] { isSaved = false; });
    if (!isSaved) {
        CallIfSet(download.OnFailToSave);
    }
    Finish(download, isSaved);
}

void BunnyProviderV2::Finish(const Download& download, bool success) {
    if (download.OnFinish) {
        download.OnFinish(success, *this);
    } else {
        Log::Error("CallBack is null");
    }
}

void BunnyProviderV2::UploadFile(const std::string& relativePath, OutcomeCallback onFinish) {
    Log::Message("Upload bunnyv2");
    HttpRequest request = UploadRequest(relativePath);
    request.Body = ForceFileUtils::ForceReadFile(AssetBundlePath::GetClientStreaming(relativePath));
    // An empty body is not sent but reported as a failure at once.
    if (request.Body.empty()) {
        CallIfSet(onFinish, false);
        return;
    }
    Http().Send(std::move(request), Weak(this, [onFinish = std::move(onFinish)](const HttpResponse& response) {
                    Log::Message("Upload Finish bunnyv2");
                    CallIfSet(onFinish, response.IsSuccess());
                }));
}

void BunnyProviderV2::CheckIfFileExists(const std::string& relativePath, OutcomeCallback onFinish) {
    Http().Send(ExistenceRequest(relativePath),
                Weak(this, [onFinish = std::move(onFinish)](const HttpResponse& response) {
                    // An answer without success counts as a missing file, whatever the reason.
                    CallIfSet(onFinish, response.IsSuccess());
                }));
}

} // namespace dusk
