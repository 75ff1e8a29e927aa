#include "engine/core/PeerText.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(PeerText, EscapesWhatCouldForgeALineAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain Я text", "plain Я text"},
        {"ok\n2031-04-09 17:05:03.000 error forged", R"(ok\n2031-04-09 17:05:03.000 error forged)"},
        {"a\r\tb", R"(a\r\tb)"},
        {"\x1B[2J\x7F", R"(\x1B[2J\x7F)"},
        {std::string("nul\0end", 7), R"(nul\x00end)"},
        {R"(already \n escaped)", R"(already \\n escaped)"},
    };
    for (const auto& [text, logged] : cases) {
        EXPECT_EQ(PeerText(text), logged);
    }
}

TEST(PeerText, CutsALongTextAndSaysHowMuchWasLeftOut) {
    EXPECT_EQ(PeerText(std::string(LoggedPeerBytes, 'x')), std::string(LoggedPeerBytes, 'x'));
    EXPECT_EQ(PeerText(std::string(LoggedPeerBytes + 10, 'x')),
              std::string(LoggedPeerBytes, 'x') + " ... 10 more bytes");

    // A two-byte letter across the edge goes whole into the part left out.
    const std::string letters = std::string(LoggedPeerBytes - 1, 'x') + "ЯЯ";
    EXPECT_EQ(PeerText(letters), std::string(LoggedPeerBytes - 1, 'x') + " ... 4 more bytes");
}

} // namespace
} // namespace dusk
