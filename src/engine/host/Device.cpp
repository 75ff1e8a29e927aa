/*
 * Passes on to the device's own browser call only addresses that start with a lower-case http or
 * https scheme.
 */
#include "engine/host/Device.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"

namespace dusk {

void IDevice::OpenUrl(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) {
        OpenInBrowser(address);
    } else {
        Log::Warning("Not a web address: \"{}\"", PeerText(address));
    }
}

} // namespace dusk
