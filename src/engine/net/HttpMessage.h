#pragma once

#include "engine/core/Bytes.h"

#include <string>
#include <utility>
#include <vector>

namespace dusk {

enum class HttpMethod { Get, Put, Post };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    /// Only https is spoken.
    std::string Url;
    /// Names and values. They may be secrets, so a request that has any does not follow redirects.
    std::vector<std::pair<std::string, std::string>> Headers;
    Bytes Body;
    /// For the whole exchange; 0 is no limit.
    int TimeoutSeconds = 0;
};

struct HttpResponse {
    /// 0 unless a whole answer arrived.
    int Status = 0;
    Bytes Body;
    /// Why no whole answer arrived; empty when one did, whatever its status.
    std::string Error;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

} // namespace dusk
