#pragma once

#include "cloud/client/RequestResult.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/data/RecordJson.h"
#include "engine/net/HttpMessage.h"

#include <optional>
#include <string>
#include <string_view>

/// Logging and checking one exchange with the save service. A check that fails tells its callback so, once.
namespace dusk {

struct ServiceCall {
    HttpRequest Request;
    /// The player's credential, wherever in the request or its answer it may turn up.
    std::string Token;
    HttpResponse Response;

    /// The text as the log may show it: without that token, any other "social_token", or the service secret, and
    /// escaped and bounded as any peer's text.
    std::string Masked(std::string text) const;
};

void PrintRequest(const ServiceCall& call);

/// Says why the call got no good answer: its status or the transfer's error, then the answer's body.
void LogFailure(const ServiceCall& call);

bool CheckForValidResponse(const ServiceCall& call, const ResultCallback& callback);

void ReportInvalidJson(std::string_view reason, const ResultCallback& callback);

template <class T>
struct Checked {
    bool Valid = false;
    /// Empty, though valid, for an empty text and for "null".
    std::optional<T> Value;
};

template <class T>
Checked<T> CheckValidJson(const std::optional<std::string>& text, const ResultCallback& callback) {
    std::string reason = "there is no text";
    try {
        if (text) {
            return {true, text->empty() ? std::nullopt : ParseRecord<std::optional<T>>(*text)};
        }
    } catch (const DataError& failure) {
        reason = failure.what();
    }
    ReportInvalidJson(reason, callback);
    return {};
}

template <class T>
Checked<T> IsValid(const ServiceCall& call, const ResultCallback& callback) {
    PrintRequest(call);
    Log::Message("Is Valid Check of: {}", call.Masked(call.Response.Body));
    return CheckForValidResponse(call, callback) ? CheckValidJson<T>(call.Response.Body, callback) : Checked<T>();
}

/// Drops one double quote from each end that has one.
std::string Unquoted(std::string_view text);

} // namespace dusk
