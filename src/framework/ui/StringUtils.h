#pragma once

#include <string>

/// Amounts and durations as text, always in the style of United States English. Whole days are never shown.
namespace dusk::StringUtils {

/// "$750", "$1,5K", "$12,3M", "$1.2B".
std::string ToKMB(int amount);
/// The same, going on through T, Q, P, A, L, Z, Y, E and W.
std::string ToKMB(float amount);

/// "01:05" for an hour and five minutes.
std::string ToDateFromSecondsOneLine(double seconds);
/// "01H:05m".
std::string ToDateHourMinutes_Format1(double seconds);
/// "1 minute" for less than one, else such as "2.5 minutes".
std::string ToDateMinutes_Format1(double seconds);
/// "01:05:09".
std::string ToDateFromSecondsOneLineWithSeconds(double seconds);
/// "01 Hours " and, on a second line, " 05 Minutes".
std::string ToDateFromSecondsTwoLines(double seconds);

} // namespace dusk::StringUtils
