#pragma once

#include "sandbox/servers/Exchange.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace dusk {

/// The most of a request's head that a local server reads: plenty for its clients, whose heads are a few hundred bytes,
/// and little to hold for one that sends without end. A line's length counts its line break.
inline constexpr std::size_t LargestHead = std::size_t{32} << 10;
inline constexpr std::size_t LargestLine = std::size_t{8} << 10;
inline constexpr std::size_t MostHeaders = 64;

/// How long a local server waits for a client, so that clients that stall free its threads in time for others.
struct Patience {
    /// From the connection's start to the end of the head, the handshake included.
    std::chrono::milliseconds Head = std::chrono::seconds(5);
    /// From the connection's start to the end of the body.
    std::chrono::milliseconds Request = std::chrono::seconds(10);
    /// How long, in all, the answer may wait for the client to take it. The handler's own time does not count.
    std::chrono::milliseconds Answer = std::chrono::seconds(10);
};

/// Runs on the connection's thread once the head is in, and is given it without the body. An answer refuses the
/// request with it before a byte of the body is read, also to a client that waits for leave to send it. What it throws
/// ends the connection without an answer.
using Gate = std::function<std::optional<ServerAnswer>(const ServerRequest& head)>;

/// What a local server lets in besides its handler.
struct Admission {
    /// A larger body is refused with status 413, unread when its length is announced.
    std::size_t LargestBody = LargestSave;
    Gate Check;
    Patience Wait;
};

} // namespace dusk
