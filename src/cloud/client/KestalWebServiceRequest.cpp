#include "cloud/client/KestalWebServiceRequest.h"

#include "cloud/client/AccountAnswers.h"
#include "cloud/client/Awaited.h"
#include "cloud/client/ServiceCall.h"
#include "engine/net/Http.h"
#include "services/Deployment.h"

#include <stdexcept>

namespace dusk {
namespace {

using Client = KestalWebServiceRequest;
using AnswerReader = std::function<void(const ServiceCall&)>;

constexpr const char* JsonType = "application/json";
constexpr int ApiTimeoutSeconds = 60;
/// The service's own clients name the type once more in this letter case, with the same value.
constexpr const char* RepeatedTypeHeader = "content-Type";

HttpRequest NamingTypeAgain(HttpRequest request) {
    request.Headers.emplace_back(RepeatedTypeHeader, JsonType);
    return request;
}

const char* SocialType(UserData::LoginProvider kind) {
    switch (kind) {
    case UserData::LoginProvider::None:
        return "";
    case UserData::LoginProvider::Facebook:
        return "Facebook";
    case UserData::LoginProvider::Apple:
        return "Apple";
    case UserData::LoginProvider::Google:
        return "Google";
    }
    throw std::out_of_range("Unsupported login kind");
}

RequestBody BodyFor(const UserData& user, const std::string& deviceId, bool checkSession) {
    return {.id = user.UserId,
            .social_type = SocialType(user.LoginType),
            .social_token = user.Token,
            .current_device_id = deviceId,
            .allow_new_device = checkSession ? Client::UpdateSession : Client::FirstSession};
}

void Send(ServiceCall call, AnswerReader read) {
    HttpRequest request = call.Request;
    request.Headers.emplace_back(Client::PublicHeaderName, Client::PublicHeaderSecret());
    Http().Send(std::move(request), [call = std::move(call), read = std::move(read)](HttpResponse response) mutable {
        call.Response = std::move(response);
        read(call);
    });
}

void PrintAndSend(ServiceCall call, AnswerReader read) {
    PrintRequest(call);
    Send(std::move(call), std::move(read));
}

AnswerReader LogAnswerThen(Action callback) {
    return [callback = std::move(callback)](const ServiceCall& call) {
        if (call.Response.Status == ServiceStatus::NotFound) {
            Log::Error("404");
        } else {
            Log::Message("{}", call.Masked(call.Response.Body));
        }
        CallIfSet(callback);
    };
}

} // namespace

const std::string& KestalWebServiceRequest::BaseUrl() {
    return Deployed().SaveService.BaseUrl;
}

const std::string& KestalWebServiceRequest::PublicHeaderSecret() {
    return Deployed().SaveService.Secret;
}

void KestalWebServiceRequest::UpdateUser(const UserData& userData, const std::optional<UserDataInfoWeb>& data,
                                         const std::string& deviceId, bool checkSession, ResultCallback callback) {
    RequestBody body = BodyFor(userData, deviceId, checkSession);
    body.user_data = ToJsonText(data);
    Json json = ToJson(body);
    json.erase("developer_update");
    if (userData.UserId.empty()) {
        json.erase(UserIdProperty);
    }
    Send({NamingTypeAgain(Post(CreateUpdateUserUrl, DumpJson(json))), userData.Token},
         [deviceId, callback = std::move(callback)](const ServiceCall& call) {
             ReadUploadAnswer(call, deviceId, callback);
         });
}

Task<RequestResult> KestalWebServiceRequest::UpdateUserAsync(UserData userData, std::optional<UserDataInfoWeb> data,
                                                             std::string deviceId, bool checkSession) {
    return Awaited<RequestResult>(
        std::bind_front(UpdateUser, std::move(userData), std::move(data), std::move(deviceId), checkSession));
}

void KestalWebServiceRequest::GetById(const UserData& userData, ResultCallback callback) {
    PrintAndSend({Get(GetUserByIdUrl, userData.UserId.empty() ? userData.Token : userData.UserId), userData.Token},
                 [callback = std::move(callback)](const ServiceCall& call) { ReadLookupAnswer(call, callback); });
}

Task<RequestResult> KestalWebServiceRequest::GetByIdAsync(UserData userData) {
    return Awaited<RequestResult>(std::bind_front(GetById, std::move(userData)));
}

void KestalWebServiceRequest::GetByAccessToken(const UserData& userData,
                                               std::function<void(const AccessTokenResult&)> callback) {
    PrintAndSend({Get(GetUserAccessToken, userData.Token), userData.Token},
                 [callback = std::move(callback)](const ServiceCall& call) {
                     const bool isKnown = call.Response.Status == ServiceStatus::Ok;
                     if (!isKnown) {
                         LogFailure(call);
                     }
                     CallIfSet(callback, AccessTokenResult{isKnown, isKnown ? Unquoted(call.Response.Body) : ""});
                 });
}

Task<AccessTokenResult> KestalWebServiceRequest::GetByAccessTokenAsync(UserData userData) {
    return Awaited<AccessTokenResult>(std::bind_front(GetByAccessToken, std::move(userData)));
}

void KestalWebServiceRequest::UpdateFacebookSocialTokenRequest(const UserData& userData, ResultCallback callback) {
    const UpdateSocialTokenBody body{userData.UserId, userData.Token};
    Send({NamingTypeAgain(Post(UpdateSocialToken, ToJsonText(body))), userData.Token},
         [callback = std::move(callback)](const ServiceCall& call) {
             RequestResult result;
             result.IsSuccess = call.Response.Status == ServiceStatus::Ok;
             if (!result.IsSuccess) {
                 LogFailure(call);
             }
             CallIfSet(callback, result);
         });
}

Task<RequestResult> KestalWebServiceRequest::UpdateFacebookSocialTokenRequestAsync(UserData userData) {
    return Awaited<RequestResult>(std::bind_front(UpdateFacebookSocialTokenRequest, std::move(userData)));
}

void KestalWebServiceRequest::ClearDevUpdate(const UserData& userData, const std::string& deviceId,
                                             ResultCallback callback) {
    Json json = ToJson(BodyFor(userData, deviceId, /*checkSession=*/false));
    json.erase(UserDataProperty);
    Send({NamingTypeAgain(CreateApiRequest(BaseUrl() + ClearDevUpdateUrl, HttpMethod::Post, DumpJson(json))),
          userData.Token},
         [callback = std::move(callback)](const ServiceCall& call) { ReadClearAnswer(call, callback); });
}

Task<RequestResult> KestalWebServiceRequest::ClearDevUpdateAsync(UserData userData, std::string deviceId) {
    return Awaited<RequestResult>(std::bind_front(ClearDevUpdate, std::move(userData), std::move(deviceId)));
}

// Bounded, as a login waits on it, and the server clock asks again after a failure.
void KestalWebServiceRequest::GetTime(std::function<void(bool, const std::string&)> callback) {
    Send({NamingTypeAgain({.Url = BaseUrl() + TimeUrl, .TimeoutSeconds = TimeTimeoutSeconds})},
         [callback = std::move(callback)](const ServiceCall& call) {
             const bool isSuccess = call.Response.Status == ServiceStatus::Ok;
             if (!isSuccess) {
                 LogFailure(call);
             }
             CallIfSet(callback, isSuccess, isSuccess ? call.Response.Body : "");
         });
}

void KestalWebServiceRequest::GetConfigById(const std::string& id, Action callback) {
    PrintAndSend({Get(GetConfigByIdUrl, id)}, LogAnswerThen(std::move(callback)));
}

void KestalWebServiceRequest::DeleteConfigRequest(const RequestConfigUpdateBody& body, Action callback) {
    PrintAndSend({Post(DeleteConfig, ToJsonText(body))}, LogAnswerThen(std::move(callback)));
}

HttpRequest KestalWebServiceRequest::CreateApiRequest(std::string url, HttpMethod method, std::string body) {
    return {.Method = method,
            .Url = std::move(url),
            .Headers = {{"Accept", JsonType}, {"Content-Type", JsonType}},
            .Body = std::move(body),
            .TimeoutSeconds = ApiTimeoutSeconds};
}

std::map<std::string, std::string> KestalWebServiceRequest::GetForm(const UserData& /*data*/) {
    return {{PublicHeaderName, PublicHeaderSecret()}};
}

HttpRequest KestalWebServiceRequest::Get(const char* path, const std::string& segment) {
    return {.Url = BaseUrl() + path + EscapeUrlSegment(segment), .TimeoutSeconds = _timeOut};
}

HttpRequest KestalWebServiceRequest::Post(const char* path, std::string body) {
    HttpRequest request = CreateApiRequest(BaseUrl() + path, HttpMethod::Post, std::move(body));
    request.TimeoutSeconds = _timeOut;
    return request;
}

} // namespace dusk
