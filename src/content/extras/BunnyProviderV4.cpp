#include "content/extras/BunnyProviderV4.h"

#include "content/bundles/AssetBundlePath.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/Http.h"
#include "engine/routines/OnPool.h"
#include "framework/files/ForceFileUtils.h"

#include <atomic>

namespace dusk {
namespace {

constexpr int TimeoutSeconds = 100;

/// The client of every request made since the last `Stop`.
class SharedClient {
public:
    /// Blocks; gives nothing for a request that was cancelled, whether it had been sent or not.
    std::optional<HttpResponse> Send(HttpRequest request) {
        if (_isCancelled) {
            return std::nullopt;
        }
        request.TimeoutSeconds = TimeoutSeconds;
        HttpResponse response = _http.Send(std::move(request));
        return _isCancelled ? std::nullopt : std::optional(std::move(response));
    }

    void Cancel() {
        _isCancelled = true;
        _http.CancelAll();
    }

private:
    HttpClient _http;
    std::atomic<bool> _isCancelled = false;
};

RunWide<std::shared_ptr<SharedClient>> sharedClient;

std::shared_ptr<SharedClient> Client() {
    if (!*sharedClient) {
        *sharedClient = std::make_shared<SharedClient>();
    }
    return *sharedClient;
}

void SendAndReport(SharedClient& client, HttpRequest request, const OutcomeCallback& onFinish) {
    if (const std::optional<HttpResponse> response = client.Send(std::move(request))) {
        CallIfSet(onFinish, response->IsSuccess());
    }
}

Task<bool> TryToWrite(std::string file, Bytes bytes) {
    try {
        co_return co_await ForceFileUtils::ForceWriteFileAsync(std::move(file), std::move(bytes));
    } catch (const std::filesystem::filesystem_error&) {
        co_return false;
    }
}

/// Fails the operation, and logs why, for an id that is not a bundle's.
template <class Fail>
bool Accept(const std::string& relativePath, Fail fail) {
    if (AssetBundlePath::IsBundleId(relativePath)) {
        return true;
    }
    Log::Error("\"{}\" is not a bundle id", PeerText(relativePath));
    fail();
    return false;
}

} // namespace

void BunnyProviderV4::DownloadFile(const std::string& relativePath, DownloadCallback onFinish, Action onFailToSave,
                                   Action onWeekInternet) {
    if (Accept(relativePath, [&] { CallIfSet(onFinish, false, *this); })) {
        StartDetached(Download(relativePath, std::move(onFinish), std::move(onFailToSave), std::move(onWeekInternet)));
    }
}

Routine BunnyProviderV4::Download(std::string relativePath, DownloadCallback onFinish, Action onFailToSave,
                                  Action onWeekInternet) {
    // The provider may be destroyed during a wait, and then nothing is called back.
    const auto finish = Weak(this, [this, onFinish](bool success, const Action& notice) {
        CallIfSet(notice);
        CallIfSet(onFinish, success, *this);
    });
    const std::string file = AssetBundlePath::GetClientCache(relativePath);
    if (!PrepareCacheFile(file)) {
        finish(false, onFailToSave);
        co_return;
    }
    std::optional<HttpResponse> response = co_await OnPool(
        [client = Client(), request = DownloadRequest(relativePath, TimeoutSeconds)] { return client->Send(request); });
    if (!response) {
        co_return;
    }
    if (!response->IsSuccess()) {
        finish(false, response->Error.empty() ? onWeekInternet : nullptr);
        co_return;
    }
    const bool isSaved = co_await TryToWrite(file, std::move(response->Body));
    finish(isSaved, isSaved ? nullptr : onFailToSave);
}

void BunnyProviderV4::UploadFile(const std::string& relativePath, OutcomeCallback onFinish) {
    if (!Accept(relativePath, [&] { CallIfSet(onFinish, false); })) {
        return;
    }
    Tasks().Run([client = Client(), request = UploadRequest(relativePath),
                 source = AssetBundlePath::GetClientStreaming(relativePath), onFinish = std::move(onFinish)]() mutable {
        request.Body = ForceFileUtils::ForceReadFile(source);
        if (request.Body.empty()) {
            CallIfSet(onFinish, false);
        } else {
            SendAndReport(*client, std::move(request), onFinish);
        }
    });
}

void BunnyProviderV4::CheckIfFileExists(const std::string& relativePath, OutcomeCallback onFinish) {
    if (Accept(relativePath, [&] { CallIfSet(onFinish, false); })) {
        Tasks().Run([client = Client(), request = ExistenceRequest(relativePath), onFinish = std::move(onFinish)] {
            SendAndReport(*client, request, onFinish);
        });
    }
}

void BunnyProviderV4::Stop() {
    if (const std::shared_ptr<SharedClient> client = std::exchange(*sharedClient, nullptr)) {
        client->Cancel();
    }
}

} // namespace dusk
