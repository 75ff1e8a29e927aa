#pragma once

#include "engine/host/Device.h"

#include <chrono>
#include <filesystem>

namespace dusk {

/// The computer that the window is open on.
class DesktopDevice final : public IDevice {
public:
    /// Touches nothing yet; the id is made in `dataFolder` when it is first asked for.
    explicit DesktopDevice(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    /// For a game whose services run on this machine, and so need no network.
    void SetAlwaysReachable(bool isAlwaysReachable) { _isAlwaysReachable = isAlwaysReachable; }

    std::string UniqueId() const override;
    std::string SystemLanguage() const override;
    NetworkReachability Reachability() const override;
    void KeepScreenAwake() override;
    void CopyToClipboard(const std::string& text) override;

private:
    void OpenInBrowser(const std::string& address) override;

    std::filesystem::path _dataFolder;
    bool _isAlwaysReachable = false;
    mutable std::string _id;
    mutable NetworkReachability _reachability = NetworkReachability::NotReachable;
    mutable std::chrono::steady_clock::time_point _nextNetworkCheck;
};

} // namespace dusk
