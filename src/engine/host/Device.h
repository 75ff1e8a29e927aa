#pragma once

#include "engine/core/RunContext.h"

#include <string>

namespace dusk {

enum class NetworkReachability { NotReachable, Carrier, LocalArea };

/// What the game asks of the machine it runs on. Main thread only.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Tells this installation from every other, and stays the same from run to run.
    virtual std::string UniqueId() const = 0;
    /// The language of the system as a lower-case ISO 639-1 code, such as "ru".
    virtual std::string SystemLanguage() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;

    bool IsNetworkReachable() const { return Reachability() != NetworkReachability::NotReachable; }

    /// Opens an http or https address in the browser; anything else is logged and refused.
    void OpenUrl(const std::string& address);

private:
    virtual void OpenInBrowser(const std::string& address) = 0;
};

inline IDevice& Device() {
    return Service<IDevice>();
}

} // namespace dusk
