/*
 * Answers the game's questions about the desktop through SDL, environment variables, the network
 * interfaces and xdg-open. The id and the reachability are worked out on demand and cached in
 * mutable members, the id for the life of the object and the reachability for two seconds. A
 * failing clipboard or opener is logged and the game goes on.
 */
#include "engine/host/DesktopDevice.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <thread>

namespace dusk {
namespace {

constexpr std::chrono::seconds NetworkCheckInterval{2};
constexpr std::size_t GuidLength = 36;

std::string ReadOrMakeId(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        // Cutting at 36 characters drops the newline written below. A file that is too short, or
        // holds anything but lower-case hex digits and hyphens, is replaced with a new id.
        std::string stored = ReadFile(file).substr(0, GuidLength);
        if (stored.size() == GuidLength && stored.find_first_not_of("0123456789abcdef-") == std::string::npos) {
            return stored;
        }
    }
    std::string made = NewGuid();
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, made + "\n", FileAccess::OwnerOnly);
    return made;
}

/// Whether the address leads anywhere: every interface that is up has a link-local one.
bool IsRoutable(const sockaddr* address) {
    // An interface may be listed without an address, so null is checked first.
    if (address && address->sa_family == AF_INET6) {
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    }
    return address && address->sa_family == AF_INET;
}

NetworkReachability ReachabilityOfInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // A sandbox may hide the interfaces and still let requests out.
        return NetworkReachability::LocalArea;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    auto best = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK) && IsRoutable(entry->ifa_addr)) {
            const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
            // Relies on the order of the enum, where LocalArea is greater than Carrier: a modem
            // decides the answer only when no other running interface has a routable address.
            best = std::max(best, isModem ? NetworkReachability::Carrier : NetworkReachability::LocalArea);
        }
    }
    return best;
}

} // namespace

std::string DesktopDevice::UniqueId() const {
    if (_id.empty()) {
        _id = ReadOrMakeId(_dataFolder / "installation-id");
    }
    return _id;
}

std::string DesktopDevice::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (const std::string locale = value ? value : ""; !locale.empty()) {
            // Keeps the leading lower-case letters: "ru_RU.UTF-8" gives "ru" and the list "de:fr"
            // gives "de", while "C" has none and becomes "en".
            const std::string code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
            return code.empty() ? "en" : code;
        }
    }
    return "en";
}

NetworkReachability DesktopDevice::Reachability() const {
    if (_isAlwaysReachable) {
        return NetworkReachability::LocalArea;
    }
    // The default time point is the clock's epoch, so the first call looks at the interfaces.
    // After that an answer may be up to two seconds old.
    if (const auto now = std::chrono::steady_clock::now(); now >= _nextNetworkCheck) {
        _nextNetworkCheck = now + NetworkCheckInterval;
        _reachability = ReachabilityOfInterfaces();
    }
    return _reachability;
}

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

void DesktopDevice::OpenInBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // The address is passed as one argument with no shell in between, so characters such as & have
    // no special meaning. The array needs writable strings, hence the local copies.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Cannot open {} with xdg-open: {}", PeerText(address), std::generic_category().message(error));
        return;
    }
    // The opener may live as long as the browser does, so it is reaped on the side.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace dusk
