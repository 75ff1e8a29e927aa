/*
 * Brings bundles into the download cache, checks them against an expected hash and retries on
 * failure. Attempt settles for a matching cached file or asks the current provider; OnDownloaded
 * and OnDownloadFailed judge the outcome, and Restart leads back to Attempt after a pause. All
 * requests share the position of the current provider, while each carries its own restart count.
 * Uploads and existence checks go to every provider instead.
 */
#include "content/download/FileNetworkServices.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/download/BunnyProviderV2.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneManager.h"
#include "framework/files/ForceFileUtils.h"
#include "services/Deployment.h"

#include <cmath>

namespace dusk {
namespace {

constexpr int MaxUploadFailures = 11;

std::string NameOf(const IFileNetworkProvider& provider) {
    return TypeName(typeid(provider));
}

/// Empty when there is no such file.
Bytes ReadCached(const std::string& file) {
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) ? ForceFileUtils::ForceReadFile(file) : Bytes();
}

void DeleteCached(const std::string& file) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) {
        ForceFileUtils::ForceDeleteFile(file, [] { Log::Warning("Not able to delete"); });
    }
}

} // namespace

// What one download needs across its attempts. It is copied into the callbacks, so the restart
// count travels with the request.
struct FileNetworkServices::Request {
    std::string Path;
    std::string File;
    std::string Md5;
    OutcomeCallback OnFinish;
    Action OnFailToSave;
    Action OnFailToLoad;
    Action OnWeekInternet;
    int Restarts = 0;
};

// The routine host is made before UpdatePriority runs, because each provider is handed it.
FileNetworkServices::FileNetworkServices(std::vector<std::string> priorities)
    : _priorities(std::move(priorities)),
      _wait(&Scenes().Root().AddChild("WaitRoutineSystem").AddComponent<WaitRoutineSystem>()) {
    UpdatePriority();
}

void FileNetworkServices::UpdatePriority() {
    _providers.clear();
    for (const std::string& name : _priorities) {
        if (name != Bunny && name != BunnyV3) {
            throw std::invalid_argument("Not found provider");
        }
        _providers.push_back(std::make_unique<BunnyProviderV2>(_wait));
    }
    _current = 0;
    // at() throws for an empty list of names, so a constructed object has at least one provider.
    // The modulo in MoveToNextProvider relies on that.
    _providers.at(_current)->InitIfNeed();
}

void FileNetworkServices::MoveToNextProvider() {
    _current = (_current + 1) % _providers.size();
    _providers[_current]->InitIfNeed();
}

void FileNetworkServices::DownloadFile(const std::string& path, const std::string& md5, OutcomeCallback onFinish,
                                       Action onFailToSave, Action onFailToLoad, Action onWeekInternet) {
    // The id is checked before a cache path is built from it.
    if (!AssetBundlePath::IsBundleId(path)) {
        Log::Error("\"{}\" is not a bundle id", PeerText(path));
        CallIfSet(onFinish, false);
        return;
    }
    Attempt({path, AssetBundlePath::GetClientCache(path), md5, std::move(onFinish), std::move(onFailToSave),
             std::move(onFailToLoad), std::move(onWeekInternet)});
}

void FileNetworkServices::Attempt(const Request& request) {
    IFileNetworkProvider& current = *_providers[_current];
    current.InitIfNeed();
    // A file of 0 or 1 byte does not count as cached. A larger one is accepted without a check
    // when no hash is given, and otherwise only if its hash matches.
    if (const Bytes cached = ReadCached(request.File); cached.size() > 1) {
        if (request.Md5.empty() || AssetBundlePath::BytesToHash(cached) == request.Md5) {
            CallIfSet(request.OnFinish, true);
            return;
        }
        DeleteCached(request.File);
    }
    // The request is captured by value because the answer may come after this call has returned.
    // The provider is passed along because `_current` may have moved on by then.
    const auto onFinish = [this, request](bool success, IFileNetworkProvider& provider) {
        if (success) {
            OnDownloaded(request, provider);
        } else {
            OnDownloadFailed(request, provider);
        }
    };
    current.DownloadFile(request.Path, onFinish, request.OnFailToSave, request.OnWeekInternet);
}

void FileNetworkServices::OnDownloadFailed(const Request& request, IFileNetworkProvider& provider) {
    // Whatever is left in the cache goes first; without a hash, the next attempt would take it for
    // the finished bundle.
    DeleteCached(request.File);
    Log::Message("Fail to download from: {} {}", NameOf(provider), PeerText(request.Path));
    // The probe separates a failing provider from a missing connection: only if the page answers
    // is a restart worthwhile.
    Http().Send({.Url = Deployed().Cdn.ProbeUrl, .TimeoutSeconds = WaitForGoogleTimeout},
                Weak(this, [this, request, &provider](const HttpResponse& probe) {
                    if (probe.IsSuccess()) {
                        Restart(request, provider);
                    } else {
                        Log::Message("The probe page did not answer: {}", DescribeFailure(probe));
                        CallIfSet(request.OnFailToLoad);
                    }
                }));
}

void FileNetworkServices::OnDownloaded(const Request& request, IFileNetworkProvider& provider) {
    const Bytes bytes = ReadCached(request.File);
    // An empty file ends the request with false, while a wrong hash below leads to a restart.
    if (bytes.empty()) {
        Log::Message("Nothing stored from: {} {}", NameOf(provider), PeerText(request.Path));
        CallIfSet(request.OnFinish, false);
        return;
    }
    if (const std::string hash = AssetBundlePath::BytesToHash(bytes); !request.Md5.empty() && hash != request.Md5) {
        Log::Message("Wrong File md5 after download, try download again: {} {} MD5: {} Expected: {}", NameOf(provider),
                     PeerText(request.Path), hash, PeerText(request.Md5));
        DeleteCached(request.File);
        Restart(request, provider);
        return;
    }
    Log::Message("Success download from: {} {}", NameOf(provider), PeerText(request.Path));
    CallIfSet(request.OnFinish, true);
}

void FileNetworkServices::Restart(Request request, const IFileNetworkProvider& failed) {
    // The sixth failure of a request ends here, after five restarts. Without the routine host
    // there is nothing to time the pause, so the first failure ends it.
    if (request.Restarts == MaxRestarts || !_wait) {
        CallIfSet(request.OnFailToLoad);
        return;
    }
    // Requests that fail side by side move on by one provider between them.
    if (&failed == _providers[_current].get()) {
        MoveToNextProvider();
    }
    // The count is used before it is raised, which gives pauses of 0.5, 1, 2, 4 and 8 seconds.
    const float pause = std::ldexp(FirstRestartSeconds, request.Restarts++);
    _wait->WaitRoutine(pause, Weak(this, [this, request] { Attempt(request); }));
}

void FileNetworkServices::UploadFile(const std::string& relativePath, const OutcomeCallback& onFinish, int times) {
    // A round ends with its last answer, so that it starts one new round however many providers failed.
    const auto answers = std::make_shared<std::vector<bool>>();
    // One failure among the answers repeats the round for all providers, including those that
    // succeeded. Starting from 0, `times` reaches 10 in the eleventh round, which is the last.
    const auto onUploaded = [=, this](bool success) {
        answers->push_back(success);
        if (answers->size() < _providers.size()) {
            return;
        }
        if (std::ranges::count(*answers, false) == 0) {
            CallIfSet(onFinish, true);
        } else if (times + 1 < MaxUploadFailures) {
            UploadFile(relativePath, onFinish, times + 1);
        } else {
            // The callback hears of the failure before the exception leaves through the provider's
            // answer.
            CallIfSet(onFinish, false);
            Log::Error("Not uploaded file!");
            throw std::runtime_error("Not uploaded");
        }
    };
    for (const auto& provider : _providers) {
        provider->InitIfNeed();
        provider->UploadFile(relativePath, onUploaded);
    }
}

void FileNetworkServices::CheckIfFileExists(const std::string& id, const OutcomeCallback& callBack) {
    // Only confirmations count down. With three providers of which one lacks the file, the
    // callback gets false once and the count stops at 1, so true is not reported as well.
    const auto unconfirmed = std::make_shared<std::size_t>(_providers.size());
    for (const auto& provider : _providers) {
        Log::Message("{} {}", NameOf(*provider), PeerText(id));
        provider->InitIfNeed();
        provider->CheckIfFileExists(id, [id, callBack, unconfirmed](bool exists) {
            Log::Message("{} {}", exists ? "Success" : "ERROR", PeerText(id));
            if (!exists || --*unconfirmed == 0) {
                CallIfSet(callBack, exists);
            }
        });
    }
}

} // namespace dusk
