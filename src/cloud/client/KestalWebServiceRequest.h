#pragma once

#include "cloud/client/RequestResult.h"
#include "cloud/client/WireRecords.h"
#include "engine/core/Action.h"
#include "engine/net/HttpMessage.h"
#include "engine/routines/Routine.h"
#include "playerdata/login/UserData.h"

#include <map>
#include <string>

namespace dusk {

/// The client of the save web service. It keeps no state and never retries.
///
/// A callback may be empty. Otherwise it is called exactly once, on the main thread in a later frame.
/// The operations that send the login kind throw `std::out_of_range` for one they do not know.
class KestalWebServiceRequest {
public:
    static constexpr const char* PublicHeaderName = "Auth-Secret";

    static constexpr const char* CreateUpdateUserUrl = "update-or-create-user/";
    static constexpr const char* GetUserByIdUrl = "find-user/";
    static constexpr const char* GetUserAccessToken = "get-social-id/";
    static constexpr const char* UpdateSocialToken = "update-user-socials/";
    static constexpr const char* ClearDevUpdateUrl = "clear-user-developer-info/";
    static constexpr const char* TimeUrl = "get-server-time/";
    static constexpr const char* GetConfigByIdUrl = "find-config/";
    static constexpr const char* DeleteConfig = "delete-config/";
    static constexpr const char* CreateOrUpdateConfig = "update-or-create-config/";

    static constexpr const char* UserIdProperty = "id";
    static constexpr const char* LoginTypeProperty = "social_type";
    static constexpr const char* AccessTokenProperty = "social_token";
    static constexpr const char* UserDataProperty = "user_data";
    static constexpr const char* DeviceIdProperty = "current_device_id";
    static constexpr const char* IsSessionStartProperty = "allow_new_device";
    /// The value of the last member in an upload that takes the session for this device, and in one within a session.
    static constexpr const char* FirstSession = "true";
    static constexpr const char* UpdateSession = "false";

    static const std::string& BaseUrl();
    static const std::string& PublicHeaderSecret();

    /// Uploads the save; without a user id, it creates the account. The statuses 404 and 409 count as successes.
    static void UpdateUser(const UserData& userData, const std::optional<UserDataInfoWeb>& data,
                           const std::string& deviceId, bool checkSession, ResultCallback callback);
    static Task<RequestResult> UpdateUserAsync(UserData userData, std::optional<UserDataInfoWeb> data,
                                               std::string deviceId, bool checkSession);

    /// Finds the account by its id or, without one, by the token. A missing account is a success that says so.
    static void GetById(const UserData& userData, ResultCallback callback);
    static Task<RequestResult> GetByIdAsync(UserData userData);

    static void GetByAccessToken(const UserData& userData, std::function<void(const AccessTokenResult&)> callback);
    static Task<AccessTokenResult> GetByAccessTokenAsync(UserData userData);

    static void UpdateFacebookSocialTokenRequest(const UserData& userData, ResultCallback callback);
    static Task<RequestResult> UpdateFacebookSocialTokenRequestAsync(UserData userData);

    static void ClearDevUpdate(const UserData& userData, const std::string& deviceId, ResultCallback callback);
    static Task<RequestResult> ClearDevUpdateAsync(UserData userData, std::string deviceId);

    /// Gives the answer's text as it came, quotes included. It is bounded by `TimeTimeoutSeconds`.
    static void GetTime(std::function<void(bool isSuccess, const std::string& text)> callback);

    /// These two only log the answer.
    static void GetConfigById(const std::string& id, Action callback);
    static void DeleteConfigRequest(const RequestConfigUpdateBody& body, Action callback);

    /// A request with a JSON body; the secret is yet to be added.
    static HttpRequest CreateApiRequest(std::string url, HttpMethod method, std::string body);
    /// The fields of a web form that carries the secret.
    static std::map<std::string, std::string> GetForm(const UserData& data);

    /// The service's time is only evidence for a login, which goes on without it, and it is one short answer: a
    /// service that has not given it within this much has failed to, and holding the start-up screen longer tells the
    /// player nothing. A slow mobile network still has room for a new connection's handshake and a round trip.
    static constexpr int TimeTimeoutSeconds = 5;

private:
    static constexpr int _timeOut = 20;

    static HttpRequest Get(const char* path, const std::string& segment);
    static HttpRequest Post(const char* path, std::string body);
};

} // namespace dusk
