#pragma once

#include "engine/core/WallClock.h"
#include "sandbox/servers/LocalCdn.h"
#include "sandbox/servers/LocalSaveService.h"
#include "sandbox/servers/LoopbackServer.h"
#include "services/Deployment.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string_view>

namespace dusk {

/// The CDN, its probe page and the save service on one loopback port. They need no running engine.
class LocalServices {
public:
    struct Options {
        /// Keeps the certificate, the secrets, the accounts and the uploads. It is made for its owner only.
        std::filesystem::path Folder;
        /// The shipped files that the pull zone serves.
        std::filesystem::path StreamingFolder;
        /// 0 takes any free one.
        int Port = 0;
    };

    /// For rehearsing trouble: while a flag is set, that service answers every request with status 503.
    struct Outages {
        std::atomic<bool> Cdn = false;
        std::atomic<bool> ProbePage = false;
        std::atomic<bool> SaveService = false;
    };

    /// The services answer as soon as this returns. The clock must outlive them.
    LocalServices(const Options& options, const IWallClock& clock);

    /// The settings that point a game here, secrets included.
    Deployment Settings() const;
    LocalSaveService& Saves() { return _saves; }

    Outages Down;

private:
    struct Secrets {
        std::string ServiceSecret;
        std::string AccessKey;

        BOOST_DESCRIBE_CLASS(Secrets, (), (ServiceSecret, AccessKey), (), ())
    };

    /// Which service a request is for, and the path within it.
    struct Destination {
        enum Kind { None, Probe, Pull, Storage, Saves };
        Kind Service = None;
        std::string_view Path;
    };

    static Secrets LoadOrMakeSecrets(const std::filesystem::path& folder);
    static Destination Find(const ServerRequest& request);
    std::optional<ServerAnswer> Admit(const ServerRequest& head) const;
    ServerAnswer Route(const ServerRequest& request);

    Secrets _secrets;
    LocalCdn _cdn;
    LocalSaveService _saves;
    /// Last, so that it stops before what it calls is destroyed.
    LoopbackServer _server;
};

} // namespace dusk
