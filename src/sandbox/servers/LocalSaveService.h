#pragma once

#include "engine/core/WallClock.h"
#include "engine/io/Database.h"
#include "sandbox/servers/Exchange.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

/// The save web service for the test accounts, as docs/services.md describes it. Any thread may call it.
/// An account's id is its social id. Tokens are checked and never stored.
class LocalSaveService {
public:
    /// The database is opened by the first request that needs it.
    LocalSaveService(std::filesystem::path databaseFile, std::string secret, const IWallClock& clock);

    /// `path` is the part of the request's path that follows the base address.
    ServerAnswer Answer(const ServerRequest& request, std::string_view path);
    /// The answer to a request that does not carry the secret, which its headers alone show.
    std::optional<ServerAnswer> Refusal(const ServerRequest& head) const;

    /// Where a developer's own SQL goes.
    const std::filesystem::path& DatabaseFile() const { return _databaseFile; }

private:
    /// What an operation is given: the rest of the path of a GET, or the body of a POST.
    using Input = const std::string&;

    ServerAnswer GetServerTime(Input);
    ServerAnswer GetSocialId(Input token);
    ServerAnswer FindUser(Input idOrToken);
    ServerAnswer UpdateOrCreateUser(Input body);
    ServerAnswer UpdateUserSocials(Input body);
    ServerAnswer ClearDeveloperInfo(Input body);
    ServerAnswer FindConfig(Input uuid);
    ServerAnswer UpdateOrCreateConfig(Input body);
    ServerAnswer DeleteConfig(Input body);

    Database& Store();

    std::filesystem::path _databaseFile;
    std::string _secret;
    const IWallClock& _clock;
    std::mutex _lock;
    std::optional<Database> _store;
};

} // namespace dusk
