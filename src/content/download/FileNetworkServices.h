#pragma once

#include "content/download/IFileNetworkProvider.h"
#include "framework/timing/WaitRoutineSystem.h"

#include <limits>
#include <memory>
#include <vector>

namespace dusk {

/// Makes bundles present and verified in the download cache. Main thread only.
///
/// It belongs to the scene it is made in. Once it is destroyed its downloads stop, and no callback comes any more.
class FileNetworkServices final : public Object {
public:
    /// Seconds allowed for the reachability probe, and for a download.
    static constexpr int WaitForGoogleTimeout = 30;
    static constexpr int WaitForRequestTimeout = std::numeric_limits<int>::max();
    /// Seconds until a download is first checked for a stall, and between checks.
    static constexpr float WaitForCheckBinary = 40;
    static constexpr float WaitDelayLoopCheckBinary = 5;
    /// How often one download starts again. The pause before the first restart doubles with each.
    static constexpr int MaxRestarts = 5;
    static constexpr float FirstRestartSeconds = 0.5f;

    static constexpr const char* Bunny = "Bunny";
    static constexpr const char* BunnyV3 = "BunnyV3";
    static inline const std::vector<std::string> ALL = {Bunny};

    /// Throws for a name that is no provider's.
    explicit FileNetworkServices(std::vector<std::string> priorities = ALL);

    /// `md5` is the manifest's hash of the bundle `path`, or empty for no check. Exactly one of these ends the request:
    /// `onFinish(true)`, perhaps at once; `onFinish(false)`, for an empty download or an id that is refused;
    /// `onFailToLoad`, when there is no internet or the restarts are used up. The other two may come before,
    /// repeatedly.
    void DownloadFile(const std::string& path, const std::string& md5, OutcomeCallback onFinish, Action onFailToSave,
                      Action onFailToLoad, Action onWeekInternet);

    /// Uploads through every provider. `times` counts the failures so far; the eleventh gives up, and then throws.
    void UploadFile(const std::string& relativePath, const OutcomeCallback& onFinish, int times = 0);
    /// True once every provider has the file; false from each that does not.
    void CheckIfFileExists(const std::string& id, const OutcomeCallback& callBack);

    static Routine WaitForSeconds(float seconds, Action callBack) {
        return WaitRoutineSystem::Wait(seconds, std::move(callBack));
    }

private:
    struct Request;

    void UpdatePriority();
    void MoveToNextProvider();

    void Attempt(const Request& request);
    void OnDownloadFailed(const Request& request, IFileNetworkProvider& provider);
    void OnDownloaded(const Request& request, IFileNetworkProvider& provider);
    void Restart(Request request, const IFileNetworkProvider& failed);

    std::vector<std::unique_ptr<IFileNetworkProvider>> _providers;
    std::vector<std::string> _priorities;
    /// A position in `_providers`.
    std::size_t _current = 0;
    Ref<WaitRoutineSystem> _wait;
};

} // namespace dusk
