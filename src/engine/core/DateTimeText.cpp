/*
 * Writes moments through one clamp-and-format helper, and reads them by trying a list of forms
 * until one fits the whole text. Both directions use the classic locale, so the system's own has
 * no part in the result.
 */
#include "engine/core/DateTimeText.h"

#include <date/date.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace dusk {
namespace {

constexpr std::size_t FractionDigits = 7;
// Tried in order. A form that stops early fails on the leftover, so the bare "%F" does not accept
// a text that also has a time.
constexpr std::array ReadForms{"%FT%TZ",   "%FT%T%Ez", "%FT%T%z", "%FT%T",      "%F %TZ",
                               "%F %T%Ez", "%F %T",    "%F",      "%m/%d/%Y %T"};

template <class Precision>
std::string Write(const char* form, DateTime moment) {
    const DateTime inRange = std::clamp(moment, MinDateTime, MaxDateTime);
    return date::format(std::locale::classic(), form, std::chrono::floor<Precision>(inRange));
}

/// The parser stops at the digits that a tick can hold.
std::string WithoutExcessDigits(std::string text) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        const std::size_t lastKept = point + FractionDigits;
        const std::size_t end = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
        // In ".123456789Z" the digits end ten places after the point, so the two past the seventh
        // go and the "Z" stays.
        if (end > lastKept + 1) {
            text.erase(lastKept + 1, end - lastKept - 1);
        }
    }
    return text;
}

std::optional<DateTime> Read(const char* form, const std::string& text) {
    std::istringstream input(text);
    input.imbue(std::locale::classic());
    DateTime moment;
    input >> std::ws;
    date::from_stream(input, form, moment);
    std::string rest;
    // At the end of the input, reading `rest` fails, which is the good case; anything but white
    // space left over refuses the form.
    if (input.fail() || input >> rest || moment < MinDateTime || moment > MaxDateTime) {
        return std::nullopt;
    }
    return moment;
}

} // namespace

std::string ToRoundTripText(DateTime moment) {
    return Write<TimeSpan>("%FT%TZ", moment);
}

std::string ToSortableText(DateTime moment) {
    return Write<std::chrono::seconds>("%F %TZ", moment);
}

std::string ToGeneralText(DateTime moment) {
    return Write<std::chrono::seconds>("%m/%d/%Y %T", moment);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const std::string shortened = WithoutExcessDigits(std::string(text));
    for (const char* form : ReadForms) {
        if (const std::optional<DateTime> moment = Read(form, shortened)) {
            return moment;
        }
    }
    return std::nullopt;
}

} // namespace dusk
