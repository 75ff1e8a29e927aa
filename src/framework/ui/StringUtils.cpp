/*
 * Turns money into short dollar strings with a suffix, and seconds into clock text. Amounts in the
 * thousands and millions are shortened by cutting digits off, larger ones by rounding to one
 * decimal. The clock formats share TimeOfDay, while the plain count of minutes divides the seconds
 * directly.
 */
#include "framework/ui/StringUtils.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>

namespace dusk::StringUtils {
namespace {

constexpr double Billion = 1e9;

struct Magnitude {
    // The amount must exceed this, not just reach it. 2e11 exceeds the bound of T and so reads
    // "$0.2T", not "$200.0B".
    float Above;
    double Unit;
    char Suffix;
};

/// Largest first. From T on, a suffix starts at a tenth of its unit.
constexpr std::array<Magnitude, 10> Magnitudes{{{1e35f, 1e36, 'W'},
                                                {1e32f, 1e33, 'E'},
                                                {1e29f, 1e30, 'Y'},
                                                {1e26f, 1e27, 'Z'},
                                                {1e23f, 1e24, 'L'},
                                                {1e20f, 1e21, 'A'},
                                                {1e17f, 1e18, 'P'},
                                                {1e14f, 1e15, 'Q'},
                                                {1e11f, 1e12, 'T'},
                                                {1e9f, Billion, 'B'}}};

// Kept apart from the digits, which are made from the absolute value, so that the minus comes
// before the dollar sign, as in "-$1,5K".
const char* SignOf(double amount) {
    return amount < 0 ? "-" : "";
}

/// The grouped digits with their tail cut off, which leaves the group separator where a decimal point might be.
std::string Clipped(double amount) {
    // Millions lose six characters, a separator among them, and thousands lose two digits.
    // 12,345,678 becomes "12,3" and then "$12,3M"; 1,999 becomes "$1,9K", since nothing is rounded
    // up.
    const bool isMillions = std::abs(amount) > 999'999;
    std::string digits = fmt::format("{}", fmt::group_digits(std::llround(std::abs(amount))));
    digits.resize(digits.size() - (isMillions ? 6 : 2));
    return fmt::format("{}${}{}", SignOf(amount), digits, isMillions ? 'M' : 'K');
}

std::string Scaled(double amount, const Magnitude& magnitude) {
    // Rounding to whole tenths first sends halves away from zero. 1,250,000,000 is 12.5 tenths of
    // a billion, which rounds to 13 and reads "$1.3B".
    const double tenths = std::round(std::abs(amount) / (magnitude.Unit / 10));
    return fmt::format("{}${:.1f}{}", SignOf(amount), tenths / 10, magnitude.Suffix);
}

struct TimeOfDay {
    // The cast drops fractions of a second and the remainder drops whole days, so 90,000 seconds,
    // which is 25 hours, counts as one hour.
    explicit TimeOfDay(double seconds)
        : Parts(std::chrono::seconds(static_cast<std::int64_t>(seconds)) % std::chrono::days(1)) {}

    auto Hours() const { return Parts.hours().count(); }
    auto Minutes() const { return Parts.minutes().count(); }
    auto Seconds() const { return Parts.seconds().count(); }

    std::chrono::hh_mm_ss<std::chrono::seconds> Parts;
};

} // namespace

std::string ToKMB(int amount) {
    // Widened before taking the absolute value, because that of the lowest int does not fit in an
    // int.
    const double size = std::abs(static_cast<double>(amount));
    if (size <= 999) {
        return fmt::format("${}", amount);
    }
    return size < Billion ? Clipped(amount) : Scaled(amount, Magnitudes.back());
}

std::string ToKMB(float amount) {
    for (const Magnitude& magnitude : Magnitudes) {
        // The first match is the largest suffix that applies, which holds only while the table
        // stays in descending order.
        if (std::abs(amount) > magnitude.Above) {
            return Scaled(amount, magnitude);
        }
    }
    // The floor keeps 749.9 at "$749", where the format alone would round it up.
    return std::abs(amount) > 999 ? Clipped(amount) : fmt::format("${:.0f}", std::floor(amount));
}

std::string ToDateFromSecondsOneLine(double seconds) {
    const TimeOfDay time(seconds);
    return fmt::format("{:02}:{:02}", time.Hours(), time.Minutes());
}

std::string ToDateHourMinutes_Format1(double seconds) {
    const TimeOfDay time(seconds);
    return fmt::format("{:02}H:{:02}m", time.Hours(), time.Minutes());
}

std::string ToDateMinutes_Format1(double seconds) {
    const double minutes = seconds / 60;
    // The format drops trailing zeros, so 150 seconds give "2.5 minutes" and 120 give "2 minutes".
    // Zero does not count as less than a minute and gives "0 minutes".
    return minutes > 0 && minutes < 1 ? "1 minute" : fmt::format("{:.15g} minutes", minutes);
}

std::string ToDateFromSecondsOneLineWithSeconds(double seconds) {
    const TimeOfDay time(seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
}

std::string ToDateFromSecondsTwoLines(double seconds) {
    const TimeOfDay time(seconds);
    return fmt::format("{:02} Hours \n {:02} Minutes", time.Hours(), time.Minutes());
}

} // namespace dusk::StringUtils
