#include "sandbox/servers/LocalServices.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "sandbox/crypto/Secrets.h"
#include "sandbox/servers/Addresses.h"

namespace dusk {

namespace fs = std::filesystem;

LocalServices::LocalServices(const Options& options, const IWallClock& clock)
    : _secrets(LoadOrMakeSecrets(options.Folder)),
      _cdn(options.StreamingFolder, options.Folder / "uploads", _secrets.AccessKey),
      _saves(options.Folder / "accounts.db", _secrets.ServiceSecret, clock),
      _server(options.Folder, options.Port, std::bind_front(&LocalServices::Route, this),
              {.Check = std::bind_front(&LocalServices::Admit, this)}) {}

Deployment LocalServices::Settings() const {
    Deployment settings = AddressesOf(_server);
    settings.Cdn.AccessKey = _secrets.AccessKey;
    settings.SaveService.Secret = _secrets.ServiceSecret;
    return settings;
}

LocalServices::Secrets LocalServices::LoadOrMakeSecrets(const fs::path& folder) {
    const fs::path file = folder / "secrets.json";
    // The secrets are the first to use the folder, so they ready it.
    if (fs::create_directories(folder)) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    RemoveStrayTemporaries(folder);
    if (fs::exists(file)) {
        try {
            auto stored = ParseRecord<Secrets>(ReadFile(file));
            if (!stored.ServiceSecret.empty() && !stored.AccessKey.empty()) {
                return stored;
            }
        } catch (const DataError& failure) {
            Log::Warning("Replacing the damaged {}: {}", file.string(), PeerText(failure.what()));
        }
    }
    Secrets made{.ServiceSecret = SecretText({8, 4, 4, 4, 12}), .AccessKey = SecretText({8, 4, 4, 12, 4, 4})};
    WriteFileAtomically(file, ToJsonText(made), FileAccess::OwnerOnly);
    return made;
}

LocalServices::Destination LocalServices::Find(const ServerRequest& request) {
    const std::string zone = LoopbackServer::Zone;
    if (const auto file = request.PathAfter("/"); file && request.Header("host").starts_with(zone + ".")) {
        return {Destination::Pull, *file};
    }
    if (const auto file = request.PathAfter("/" + zone + "/")) {
        return {Destination::Storage, *file};
    }
    if (const auto operation = request.PathAfter(SaveServicePath)) {
        return {Destination::Saves, *operation};
    }
    return {request.Path == "/" ? Destination::Probe : Destination::None};
}

std::optional<ServerAnswer> LocalServices::Admit(const ServerRequest& head) const {
    switch (Find(head).Service) {
    case Destination::Storage:
        return _cdn.StorageRefusal(head);
    case Destination::Saves:
        return _saves.Refusal(head);
    default:
        return std::nullopt;
    }
}

ServerAnswer LocalServices::Route(const ServerRequest& request) {
    const ServerAnswer unavailable{ServerAnswer::Unavailable};
    const auto [service, path] = Find(request);
    switch (service) {
    case Destination::Pull:
        return Down.Cdn ? unavailable : _cdn.Pull(request, path);
    case Destination::Storage:
        return Down.Cdn ? unavailable : _cdn.Storage(request, path);
    case Destination::Saves:
        return Down.SaveService ? unavailable : _saves.Answer(request, path);
    case Destination::Probe:
        return Down.ProbePage ? unavailable
                              : ServerAnswer{.Body = "Duskmirror local services\n", .ContentType = "text/plain"};
    case Destination::None:
        break;
    }
    return {ServerAnswer::NotFound};
}

} // namespace dusk
