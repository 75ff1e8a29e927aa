/*
 * Checks the fixed text forms of dates, digests, Base64 and guids. Dates are written in three
 * forms and read back by one parser, which also takes the variants listed below and answers
 * nothing for the rest. Digests and named guids are compared with fixed values, so a change in
 * their result is noticed.
 */
#include "engine/core/DateTimeText.h"
#include "engine/core/Digest.h"
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

using namespace std::chrono_literals;

constexpr DateTime Evening = std::chrono::sys_days(2031y / 4 / 9) + 17h + 5min + 3s;

TEST(DateTimeText, WritesAndReadsBackEveryFormUpToTheEndsOfTheCalendar) {
    const struct {
        DateTime Moment;
        const char* RoundTrip;
        const char* Sortable;
        const char* General;
    } cases[] = {
        {Evening + 920ms, "2031-04-09T17:05:03.9200000Z", "2031-04-09 17:05:03Z", "04/09/2031 17:05:03"},
        {MinDateTime, "0001-01-01T00:00:00.0000000Z", "0001-01-01 00:00:00Z", "01/01/0001 00:00:00"},
        {MaxDateTime, "9999-12-31T23:59:59.9999999Z", "9999-12-31 23:59:59Z", "12/31/9999 23:59:59"},
    };
    for (const auto& [moment, roundTrip, sortable, general] : cases) {
        EXPECT_EQ(ToRoundTripText(moment), roundTrip);
        EXPECT_EQ(ToSortableText(moment), sortable);
        EXPECT_EQ(ToGeneralText(moment), general);
        // Only the round-trip form keeps the fraction, in seven digits. The other two lose it, so
        // 17:05:03.92 reads back as 17:05:03.
        EXPECT_EQ(ParseDateTime(roundTrip), moment);
        EXPECT_EQ(ParseDateTime(sortable), std::chrono::floor<std::chrono::seconds>(moment));
        EXPECT_EQ(ParseDateTime(general), std::chrono::floor<std::chrono::seconds>(moment));
    }
}

TEST(DateTimeText, ReadsWhatServersWriteAndRefusesNonsense) {
    // A time without a zone counts as UTC, and an offset is taken off: 20:05:03+03:00 and
    // 14:35:03-0230 are both 17:05:03. The nine nanoseconds are too fine to be kept.
    for (const char* text : {"2031-04-09T17:05:03", "2031-04-09T20:05:03+03:00", "2031-04-09T14:35:03.000-0230",
                             "2031-04-09T17:05:03.000000009Z", " 2031-04-09 17:05:03\n", "4/9/2031 17:05:03"}) {
        EXPECT_EQ(ParseDateTime(text), Evening) << text;
    }
    // A day or hour that does not exist is refused, not carried over. The time with -01:00 looks
    // valid, but in UTC it falls in the year 10000, past the end of the calendar.
    for (const char* text : {"", "soon", "2031-02-30", "2031-04-09T25:00:00Z", "2031-04-09T17:05:03Z!", "0000-01-01",
                             "9999-12-31T23:59:59-01:00", "99999999999-01-01"}) {
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
    }
}

TEST(Digest, MatchesThePublishedValues) {
    EXPECT_EQ(ToBase64(Md5("abc")), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Digest, Base64KeepsEveryLengthAndRefusesOtherText) {
    // Lengths of one, two and three bytes cover every padding: two signs, one and none.
    for (const Bytes& bytes : {Bytes(), Bytes(1, '\0'), Bytes(2, '\xff'), Bytes(3, '\0'), Bytes(100, 'x')}) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    }
    // Refused are padding alone or in the middle, a length that is not a multiple of four, a
    // foreign character, and blanks.
    for (const char* text : {"=", "====", "abc", "a=bc", "ab!c", "    "}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Guid, DerivedOnesNeverChangeAndNewOnesDiffer) {
    // The third group starts with 5, the mark of a guid derived from a name by SHA-1, so the same
    // name gives the same guid on every run.
    EXPECT_EQ(GuidFromName("fourth/start"), "1197147e-02c5-5936-863e-108c837dc438");
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace
} // namespace dusk
