/*
 * Logs one exchange with the save service and answers its callback when a check fails. For bodies
 * and URLs, token members are masked by name first, then the known secrets by value; escaping and
 * bounding come last, as either could leave part of a secret that no longer matches.
 */
#include "cloud/client/ServiceCall.h"

#include "engine/core/PeerText.h"
#include "engine/net/Http.h"
#include "services/Deployment.h"

#include <boost/algorithm/string/replace.hpp>

namespace dusk {
namespace {

constexpr std::string_view Mask = "***";
constexpr std::string_view TokenMember = "social_token";

std::size_t ClosingQuote(const std::string& text, std::size_t opening) {
    std::size_t place = opening + 1;
    while (place < text.size() && text[place] != text[opening]) {
        place += text[place] == '\\' ? 2 : 1;
    }
    return std::min(place, text.size());
}

/// Works on the text, since an answer that is cut short or is no JSON at all gets logged as well.
void MaskTokenMembers(std::string& text) {
    for (std::size_t name = text.find(TokenMember); name != std::string::npos;
         name = text.find(TokenMember, name + 1)) {
        const std::size_t colon = text.find_first_not_of("\\\"' \t\r\n", name + TokenMember.size());
        if (colon == std::string::npos || text[colon] != ':') {
            continue;
        }
        // Skipping backslashes also finds a member of JSON nested in a string; an unquoted value
        // such as null stays.
        const std::size_t value = text.find_first_not_of("\\ \t\r\n", colon + 1);
        if (value != std::string::npos && (text[value] == '"' || text[value] == '\'')) {
            text.replace(value + 1, ClosingQuote(text, value) - value - 1, Mask);
        }
    }
}

} // namespace

std::string ServiceCall::Masked(std::string text) const {
    MaskTokenMembers(text);
    // The URL may carry the token escaped, which the plain form would not match.
    for (const std::string& secret : {Token, EscapeUrlSegment(Token), Deployed().SaveService.Secret}) {
        boost::replace_all(text, secret, Mask);
    }
    return PeerText(text);
}

void PrintRequest(const ServiceCall& call) {
    Log::Message("Request ===");
    Log::Message("ERROR: {}", call.Masked(call.Response.Error));
    Log::Message("{}", call.Masked(call.Request.Url));
    if (!call.Request.Body.empty()) {
        Log::Message("{}", call.Masked(call.Request.Body));
    }
    Log::Message("=== Request");
}

void LogFailure(const ServiceCall& call) {
    Log::Warning("Not 200 response code from server: {}", DescribeFailure(call.Response));
    if (!call.Response.Body.empty()) {
        Log::Warning("{}", call.Masked(call.Response.Body));
    }
}

// On true the callback is still unanswered and left to the caller; on false it has had its answer.
bool CheckForValidResponse(const ServiceCall& call, const ResultCallback& callback) {
    if (call.Response.IsSuccess()) {
        return true;
    }
    LogFailure(call);
    CallIfSet(callback, RequestResult());
    return false;
}

void ReportInvalidJson(std::string_view reason, const ResultCallback& callback) {
    Log::Error("Invalid Json parser");
    Log::Error("{}", PeerText(reason));
    CallIfSet(callback, RequestResult());
}

// A lone quote gives an empty text, as the second test sees what the first left.
std::string Unquoted(std::string_view text) {
    if (text.starts_with('"')) {
        text.remove_prefix(1);
    }
    if (text.ends_with('"')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace dusk
