#include "engine/core/PeerText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dusk {
namespace {

using namespace std::string_view_literals;

TEST(PeerText, EscapesWhatCouldForgeALineAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain Я text", "plain Я text"},
        {"ok\n2031-04-09 17:05:03.000 error forged", R"(ok\n2031-04-09 17:05:03.000 error forged)"},
        {"a\r\tb", R"(a\r\tb)"},
        {"\x1B[2J\x7F", R"(\x1B[2J\x7F)"},
        {std::string("nul\0end", 7), R"(nul\x00end)"},
        {R"(already \n escaped)", R"(already \\n escaped)"},
        // C1 controls, which some terminals take for the start of an escape sequence, and the letters around them.
        {"\xC2\x9B"
         "2J \xC2\x80\xC2\x9F",
         R"(\u009B2J \u0080\u009F)"},
        {"\xC2\xA0\xC2\x7F", "\xC2\xA0"
                             R"(\xC2\x7F)"},
        {"\xF0\x9F\x95\xAF candle", "\xF0\x9F\x95\xAF candle"},
        // The line and paragraph separators, and the letters beside them.
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c\xE2\x80\xA7\xE2\x80\xAA",
         R"(a\u2028b\u2029c)"
         "\xE2\x80\xA7\xE2\x80\xAA"},
        // Bytes that are not UTF-8: stray, cut short, overlong, a surrogate, past U+10FFFF.
        {"\xFF\x80ok\xD0", R"(\xFF\x80ok\xD0)"},
        {"\xC0\xAF \xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80",
         R"(\xC0\xAF \xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80)"},
    };
    for (const auto& [text, logged] : cases) {
        EXPECT_EQ(PeerText(text), logged);
    }
}

TEST(PeerText, LeavesNothingThatAUnicodeReaderEndsALineOn) {
    // Every character that a reader splitting lines as Unicode does ends a line on, NEL among them.
    const char32_t breaks[] = {0x0A, 0x0B, 0x0C, 0x0D, 0x1C, 0x1D, 0x1E, 0x85, 0x2028, 0x2029};
    for (const char32_t code : breaks) {
        std::string text = "a";
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        } else {
            text += {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (code & 0x3F))};
        }
        const std::string logged = PeerText(text + "b");
        EXPECT_TRUE(std::ranges::all_of(logged, [](char byte) { return byte >= ' ' && byte < '\x7F'; }))
            << "U+" << std::hex << static_cast<unsigned>(code) << " stays as " << logged;
    }
}

TEST(PeerText, CutsALongTextAndSaysHowMuchWasLeftOut) {
    EXPECT_EQ(PeerText(std::string(LoggedPeerBytes, 'x')), std::string(LoggedPeerBytes, 'x'));
    EXPECT_EQ(PeerText(std::string(LoggedPeerBytes + 10, 'x')),
              std::string(LoggedPeerBytes, 'x') + " ... 10 more bytes");

    // A two-byte letter across the edge goes whole into the part left out.
    const std::string letters = std::string(LoggedPeerBytes - 1, 'x') + "ЯЯ";
    EXPECT_EQ(PeerText(letters), std::string(LoggedPeerBytes - 1, 'x') + " ... 4 more bytes");

    // The bound is on what the log shows, and an escape too goes whole into the part left out.
    std::string escapes = "x";
    for (std::size_t shown = 1; shown < LoggedPeerBytes / 2; ++shown) {
        escapes += R"(\n)";
    }
    EXPECT_EQ(PeerText("x" + std::string(LoggedPeerBytes / 2, '\n')), escapes + " ... 1 more bytes");
    EXPECT_EQ(PeerText(std::string(LoggedPeerBytes, '\x9B')).size(),
              LoggedPeerBytes + " ... 49152 more bytes"sv.size());
}

} // namespace
} // namespace dusk
