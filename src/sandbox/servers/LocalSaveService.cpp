/*
 * Answers the save service's requests from a local database of accounts and configs. Answer checks
 * the secret, picks an operation by path and method, and runs it under one lock, which also guards
 * the lazily opened database. Operations on a user's behalf derive the account id from the token,
 * and reply with the account as it is read back from the store. Malformed input surfaces as
 * DataError and becomes status 400.
 */
#include "sandbox/servers/LocalSaveService.h"

#include "engine/core/DateTimeText.h"
#include "engine/core/Log.h"
#include "engine/data/RecordJson.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/crypto/Secrets.h"

namespace dusk {
namespace {

struct UserBody {
    std::string id;
    std::string social_type;
    std::string social_token;
    std::string user_data;
    std::string current_device_id;
    std::string allow_new_device;
};
// Boost.Describe shows generic code only the members listed here, so a new member must be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(UserBody, (), (id, social_type, social_token, user_data, current_device_id, allow_new_device))

struct SocialsBody {
    std::string id;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(SocialsBody, (), (id, token))

struct ConfigBody {
    std::string uuid;
    std::string manifest;
};
BOOST_DESCRIBE_STRUCT(ConfigBody, (), (uuid, manifest))

struct Account {
    std::string id;
    std::string social_id;
    std::string social_type;
    std::string current_device_id;
    std::string developer_update;
    std::string updated_at;
    std::string user_data;
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (id, social_id, social_type, current_device_id, developer_update, updated_at, user_data))

/// As a service that stores the text as it came: a number in it need not fit any type of the game's.
bool IsJson(const std::string& text) {
    try {
        ParseJson(text);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

// The id fills both `id` and `social_id`, and the columns follow in the order of the SELECT, which
// must match the order of Account's members.
std::optional<Account> FindAccount(Database& store, const std::string& id) {
    Rows rows = store.Query(
        "SELECT social_type, current_device_id, developer_update, updated_at, user_data FROM accounts WHERE id = ?",
        id);
    if (!rows.Next()) {
        return std::nullopt;
    }
    Account account{id, id, rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4)};
    // No game could log in to a row that has rotted. To an empty account it can, and uploads its mirror.
    if (!IsJson(account.user_data) || !ParseDateTime(account.updated_at)) {
        account.user_data = "{}";
        account.updated_at = ToRoundTripText(DateTime());
    }
    return account;
}

ServerAnswer JsonAnswer(const Json& json) {
    return {.Body = DumpJson(json), .ContentType = "application/json"};
}

ServerAnswer AccountAnswer(const std::optional<Account>& account) {
    return account ? JsonAnswer(ToJson(*account)) : ServerAnswer{ServerAnswer::NotFound};
}

} // namespace

// The clock is kept by reference and must outlive the service.
LocalSaveService::LocalSaveService(std::filesystem::path databaseFile, std::string secret, const IWallClock& clock)
    : _databaseFile(std::move(databaseFile)), _secret(std::move(secret)), _clock(clock) {}

ServerAnswer LocalSaveService::Answer(const ServerRequest& request, std::string_view path) {
    struct Operation {
        std::string_view Method;
        std::string_view Path;
        ServerAnswer (LocalSaveService::*Run)(Input);
    };
    static constexpr Operation Operations[] = {
        {"GET", "get-server-time/", &LocalSaveService::GetServerTime},
        {"GET", "get-social-id/", &LocalSaveService::GetSocialId},
        {"GET", "find-user/", &LocalSaveService::FindUser},
        {"POST", "update-or-create-user/", &LocalSaveService::UpdateOrCreateUser},
        {"POST", "update-user-socials/", &LocalSaveService::UpdateUserSocials},
        {"POST", "clear-user-developer-info/", &LocalSaveService::ClearDeveloperInfo},
        {"GET", "find-config/", &LocalSaveService::FindConfig},
        {"POST", "update-or-create-config/", &LocalSaveService::UpdateOrCreateConfig},
        {"POST", "delete-config/", &LocalSaveService::DeleteConfig},
    };

    // Comes before the lock and the database, so a request without the secret neither waits for
    // others nor opens the file.
    if (auto refusal = Refusal(request)) {
        return std::move(*refusal);
    }
    // Each path ends in a slash and none begins another, so at most one entry matches and their
    // order does not matter.
    const auto* operation =
        std::ranges::find_if(Operations, [&](const Operation& known) { return path.starts_with(known.Path); });
    // Not 404, which would tell a game that its account is gone.
    if (operation == std::end(Operations) || operation->Method != request.Method) {
        return {ServerAnswer::BadRequest};
    }
    // Held for the whole operation, because several read a row, decide on it and then write. The
    // mutex is not recursive, so no operation may call Answer.
    const std::scoped_lock held(_lock);
    try {
        // For "find-user/abc" the operation gets "abc". The temporary lasts until the call
        // returns, so the operation may use its reference but not keep it.
        return (this->*operation->Run)(request.Method == "GET" ? std::string(path.substr(operation->Path.size()))
                                                               : request.Body);
    } catch (const DataError&) {
        // Without what the parser said, which quotes the request and need not be the peer's to read.
        return {ServerAnswer::BadRequest};
    } catch (const DatabaseError& failure) {
        if (failure.IsDamage()) {
            // Closes the database before its file is set aside. The request at hand still fails by
            // the rethrow, and the next one that needs the store opens it anew.
            _store.reset();
            Log::Warning("The local accounts are damaged, and were set aside as {}", Database::SetAside(_databaseFile));
        }
        throw;
    }
}

std::optional<ServerAnswer> LocalSaveService::Refusal(const ServerRequest& head) const {
    if (IsSameSecret(head.Header("auth-secret"), _secret)) {
        return std::nullopt;
    }
    return ServerAnswer{ServerAnswer::Unauthorized};
}

ServerAnswer LocalSaveService::GetServerTime(Input) {
    return JsonAnswer(ToRoundTripText(_clock.Now()));
}

ServerAnswer LocalSaveService::GetSocialId(Input token) {
    const auto socialId = SocialIdOf(token);
    return socialId ? JsonAnswer(*socialId) : ServerAnswer{ServerAnswer::Forbidden};
}

ServerAnswer LocalSaveService::FindUser(Input idOrToken) {
    // Text that yields no social id as a token is looked up as an id itself.
    return AccountAnswer(FindAccount(Store(), SocialIdOf(idOrToken).value_or(idOrToken)));
}

ServerAnswer LocalSaveService::UpdateOrCreateUser(Input body) {
    const auto upload = ParseRecord<UserBody>(body);
    const auto id = SocialIdOf(upload.social_token);
    // An empty `id` asks for a new account. Any other must be the one that the token proves, so an
    // upload cannot name someone else's account.
    if (!id || (!upload.id.empty() && upload.id != *id)) {
        return {ServerAnswer::Forbidden};
    }
    // ParseJson throws DataError for malformed text, so broken JSON and JSON that is no object,
    // such as "[]", both end in status 400.
    if (upload.current_device_id.empty() || !ParseJson(upload.user_data).is_object()) {
        throw DataError("an upload needs a device and a save");
    }

    const std::optional<Account> stored = FindAccount(Store(), *id);
    const bool creates = upload.id.empty();
    // Creating an account that exists gives 409, and updating one that does not gives 404. Past
    // this point `stored` is set exactly when this is an update.
    if (creates == stored.has_value()) {
        return {creates ? ServerAnswer::Conflict : ServerAnswer::NotFound};
    }
    // Another device may take over only when the upload says "true". Otherwise nothing is written,
    // and the stored account goes back with status 200, its `current_device_id` showing which
    // device holds it.
    if (stored && stored->current_device_id != upload.current_device_id && upload.allow_new_device != "true") {
        return AccountAnswer(stored);
    }
    // The update leaves `social_type` and `developer_update` as they were, so an ordinary upload
    // does not clear a developer's mark.
    Store().Execute("INSERT INTO accounts (id, social_type, current_device_id, updated_at, user_data) "
                    "VALUES (?1, ?2, ?3, ?4, ?5) "
                    "ON CONFLICT (id) DO UPDATE SET current_device_id = ?3, updated_at = ?4, user_data = ?5",
                    *id, upload.social_type, upload.current_device_id, ToRoundTripText(_clock.Now()), upload.user_data);
    // Read back rather than built from the upload, which carries no `developer_update`.
    return AccountAnswer(FindAccount(Store(), *id));
}

ServerAnswer LocalSaveService::UpdateUserSocials(Input body) {
    const auto socials = ParseRecord<SocialsBody>(body);
    // An empty optional equals no string, so a token without a social id is refused even when `id`
    // is empty. Nothing is written here: the answer is the account as stored.
    if (SocialIdOf(socials.token) != socials.id) {
        return {ServerAnswer::Forbidden};
    }
    return AccountAnswer(FindAccount(Store(), socials.id));
}

ServerAnswer LocalSaveService::ClearDeveloperInfo(Input body) {
    const auto user = ParseRecord<UserBody>(body);
    if (SocialIdOf(user.social_token) != user.id) {
        return {ServerAnswer::Forbidden};
    }
    // Without such a row this changes nothing, and the lookup below then answers 404.
    Store().Execute("UPDATE accounts SET developer_update = '' WHERE id = ?", user.id);
    return AccountAnswer(FindAccount(Store(), user.id));
}

ServerAnswer LocalSaveService::FindConfig(Input uuid) {
    Rows rows = Store().Query("SELECT manifest FROM configs WHERE uuid = ?", uuid);
    return rows.Next() ? JsonAnswer(ToJson(ConfigBody{uuid, rows.Text(0)})) : ServerAnswer{ServerAnswer::NotFound};
}

ServerAnswer LocalSaveService::UpdateOrCreateConfig(Input body) {
    const auto config = ParseRecord<ConfigBody>(body);
    if (config.uuid.empty()) {
        // Answer turns this into status 400, before anything is stored.
        throw DataError("a config needs a uuid");
    }
    Store().Execute("REPLACE INTO configs (uuid, manifest) VALUES (?, ?)", config.uuid, config.manifest);
    return JsonAnswer(ToJson(config));
}

ServerAnswer LocalSaveService::DeleteConfig(Input body) {
    const std::string uuid = ParseRecord<ConfigBody>(body).uuid;
    // DELETE does not fail on a missing row, so the lookup is what tells 404 from success.
    // FindConfig takes no lock itself and can be called under Answer's.
    if (FindConfig(uuid).Status == ServerAnswer::NotFound) {
        return {ServerAnswer::NotFound};
    }
    Store().Execute("DELETE FROM configs WHERE uuid = ?", uuid);
    return JsonAnswer({{"deleted", true}});
}

// Call with `_lock` held. The database moves into `_store` only after its tables exist and the
// integrity check has passed, so a failure on the way leaves `_store` empty and the next call
// starts over.
Database& LocalSaveService::Store() {
    if (!_store) {
        Database opened(_databaseFile);
        opened.Execute("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, social_type TEXT NOT NULL, "
                       "current_device_id TEXT NOT NULL, updated_at TEXT NOT NULL, user_data TEXT NOT NULL, "
                       "developer_update TEXT NOT NULL DEFAULT '')");
        opened.Execute("CREATE TABLE IF NOT EXISTS configs (uuid TEXT PRIMARY KEY, manifest TEXT NOT NULL)");
        opened.CheckIntegrity();
        _store = std::move(opened);
    }
    return *_store;
}

} // namespace dusk
