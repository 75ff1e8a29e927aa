#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dusk {

/// How much of one text from a peer the log keeps, so that one answer cannot push the log's history out.
inline constexpr std::size_t LoggedPeerBytes = std::size_t{64} << 10;

/// A text that another program chose, made fit for one log line: backslashes, control characters (C0, DEL and C1),
/// the line and paragraph separators (U+2028, U+2029) and bytes that are not UTF-8 are escaped, so it cannot forge a
/// line of its own or steer a terminal. Past `LoggedPeerBytes` of what the log shows it is cut, never inside a letter
/// or an escape, with the number of the text's bytes left out.
std::string PeerText(std::string_view text);

} // namespace dusk
