/*
 * Checks amounts and durations against their exact display text, separators and spaces included.
 */
#include "framework/ui/StringUtils.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

using namespace StringUtils;

// Thousands and millions are cut after one decimal, so 12,399 gives 12,3, while 1.25 billion is
// rounded to 1.3. The 3909 seconds are 1 hour, 5 minutes and 9 seconds; the one-line form drops
// the whole day added to them.
TEST(StringUtils, AmountsAndDurations) {
    const std::pair<std::string, const char*> cases[] = {
        {ToKMB(999), "$999"},
        {ToKMB(1000), "$1,0K"},
        {ToKMB(12'399), "$12,3K"},
        {ToKMB(999'999), "$999,9K"},
        {ToKMB(1'000'000), "$1,0M"},
        {ToKMB(999'999'999), "$999,9M"},
        {ToKMB(1'250'000'000), "$1.3B"},
        {ToKMB(std::numeric_limits<int>::min()), "-$2.1B"},
        {ToKMB(12.9f), "$12"},
        {ToKMB(1500.0f), "$1,5K"},
        {ToKMB(2e11f), "$0.2T"},
        {ToKMB(3e36f), "$3.0W"},
        {ToDateFromSecondsOneLine(86'400 + 3909), "01:05"},
        {ToDateHourMinutes_Format1(3909), "01H:05m"},
        {ToDateMinutes_Format1(20), "1 minute"},
        {ToDateMinutes_Format1(60), "1 minutes"},
        {ToDateMinutes_Format1(150), "2.5 minutes"},
        {ToDateFromSecondsOneLineWithSeconds(3909.9), "01:05:09"},
        {ToDateFromSecondsTwoLines(3909), "01 Hours \n 05 Minutes"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
} // namespace dusk
