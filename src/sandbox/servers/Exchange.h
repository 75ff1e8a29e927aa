#pragma once

#include "engine/core/Bytes.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

/// The largest save that the local save service takes, and with it the largest body that a local service reads.
inline constexpr std::size_t LargestSave = std::size_t{4} << 20;

struct ServerRequest {
    std::string Method;
    /// With its escapes decoded.
    std::string Path;
    /// By lower-case name; the values of a repeated header are joined by commas.
    std::map<std::string, std::string> Headers;
    Bytes Body;

    /// Adds a header as it came, under its name in lower case.
    void AddHeader(std::string_view name, std::string_view value) {
        std::string lowerCaseName(name);
        std::ranges::transform(lowerCaseName, lowerCaseName.begin(),
                               [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
        std::string& values = Headers[lowerCaseName];
        values += values.empty() ? "" : ",";
        values += value;
    }

    /// Empty when the request lacks it.
    std::string Header(const std::string& lowerCaseName) const {
        const auto found = Headers.find(lowerCaseName);
        return found == Headers.end() ? "" : found->second;
    }

    /// The rest of the path, if it begins so.
    std::optional<std::string_view> PathAfter(std::string_view beginning) const {
        return Path.starts_with(beginning) ? std::optional(std::string_view(Path).substr(beginning.size()))
                                           : std::nullopt;
    }
};

struct ServerAnswer {
    enum Code {
        Ok = 200,
        Created = 201,
        BadRequest = 400,
        Unauthorized = 401,
        Forbidden = 403,
        NotFound = 404,
        MethodNotAllowed = 405,
        Conflict = 409,
        PayloadTooLarge = 413,
        UnsupportedMediaType = 415,
        InternalError = 500,
        Unavailable = 503,
    };

    int Status = Ok;
    Bytes Body;
    std::string ContentType = "application/octet-stream";
    /// If set, asked once half of the body is out. It may take its time; false cuts the connection.
    std::function<bool()> Midway;
    /// Where a redirect leads.
    std::string Location;
};

} // namespace dusk
