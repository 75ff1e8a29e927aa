#pragma once

#include "sandbox/servers/LoopbackServer.h"
#include "services/Deployment.h"

namespace dusk {

inline constexpr const char* SaveServicePath = "/api/v2/";

/// Points the CDN, its probe page and the save service at one loopback server. No secret is filled in.
inline Deployment AddressesOf(const LoopbackServer& server) {
    return {
        .Cdn = {.Zone = LoopbackServer::Zone,
                .PullZoneSuffix = "." + server.Host(),
                .StorageHost = server.Host(),
                .ProbeUrl = "https://" + server.Host() + "/"},
        .SaveService = {.BaseUrl = "https://" + server.Host() + SaveServicePath},
        .TrustedCertificate = server.Certificate(),
    };
}

} // namespace dusk
