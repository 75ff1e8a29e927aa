#pragma once

#include "sandbox/servers/Exchange.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

/// One storage zone with its pull zone. Any thread may call it. A `file` is a path below the zone, joined by "/".
class LocalCdn {
public:
    /// The zone holds what is in `shipped`, overlaid by `uploads`. Only the latter is ever written.
    LocalCdn(std::filesystem::path shipped, std::filesystem::path uploads, std::string accessKey);

    ServerAnswer Pull(const ServerRequest& request, std::string_view file) const;
    ServerAnswer Storage(const ServerRequest& request, std::string_view file) const;
    /// The answer to a storage request that does not carry the access key, which its headers alone show.
    std::optional<ServerAnswer> StorageRefusal(const ServerRequest& head) const;

private:
    ServerAnswer Read(std::string_view file) const;
    ServerAnswer Write(std::string_view file, const Bytes& contents) const;

    std::filesystem::path _shipped;
    std::filesystem::path _uploads;
    std::string _accessKey;
};

} // namespace dusk
