#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dusk {

/// How much of one text from a peer the log keeps, so that one answer cannot push the log's history out.
inline constexpr std::size_t LoggedPeerBytes = std::size_t{64} << 10;

/// A text that another program chose, made fit for one log line: control characters and backslashes are escaped,
/// so it cannot forge a line of its own, and past `LoggedPeerBytes` it is cut, with the number of bytes left out.
std::string PeerText(std::string_view text);

} // namespace dusk
