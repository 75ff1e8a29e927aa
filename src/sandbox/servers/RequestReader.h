#pragma once

#include "sandbox/servers/Admission.h"
#include "sandbox/servers/TlsChannel.h"

#include <optional>
#include <string>

namespace dusk {

/// The methods that the local servers serve; any other is refused before its body is read.
inline constexpr const char* ServedMethods = "GET, HEAD, POST, PUT";

/// What came of reading a request.
struct Reading {
    /// The head that was judged, without a trailer, and the body. Unset unless the request came whole.
    std::optional<ServerRequest> Request;
    /// Set when the request is refused: it is answered with this, and read no further.
    std::optional<ServerAnswer> Refusal;
};

/// Reads one request within the admission's bounds and deadlines: the head, which must pass the admission's check,
/// and then the body. Neither is set when the client ends, fails or is late; the channel says which. What the check
/// throws goes on to the caller.
Reading ReadRequest(TlsChannel& client, const Admission& admission, TlsChannel::Clock::time_point start);

} // namespace dusk
