#pragma once

#include "engine/core/WallClock.h"

#include <optional>
#include <string>
#include <string_view>

/// The text forms in which moments are stored and sent. All are UTC, whatever the player's locale and time zone.
namespace dusk {

/// The "O" form, which loses nothing: "2031-04-09T17:05:03.1200000Z".
std::string ToRoundTripText(DateTime moment);
/// The "u" form, in whole seconds: "2031-04-09 17:05:03Z".
std::string ToSortableText(DateTime moment);
/// The invariant "G" form, in whole seconds: "04/09/2031 17:05:03".
std::string ToGeneralText(DateTime moment);

/// Reads any of the three, a bare ISO date, and ISO times with any fraction and with an offset or no zone at all.
/// Empty for anything else, and for a moment outside `MinDateTime` to `MaxDateTime`.
std::optional<DateTime> ParseDateTime(std::string_view text);

} // namespace dusk
