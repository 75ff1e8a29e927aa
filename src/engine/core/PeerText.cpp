#include "engine/core/PeerText.h"

#include <fmt/format.h>

namespace dusk {
namespace {

constexpr unsigned char Delete = 0x7F;

/// Steps back over the bytes that continue a UTF-8 character, so that the cut does not split one.
std::size_t CutAt(std::string_view text) {
    std::size_t cut = LoggedPeerBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return cut;
}

void AppendEscaped(std::string& out, char character) {
    const auto code = static_cast<unsigned char>(character);
    switch (character) {
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (code < ' ' || code == Delete) {
        out += fmt::format("\\x{:02X}", code);
    } else {
        out += character;
    }
}

} // namespace

std::string PeerText(std::string_view text) {
    const std::size_t kept = text.size() > LoggedPeerBytes ? CutAt(text) : text.size();
    std::string out;
    out.reserve(kept);
    for (const char character : text.substr(0, kept)) {
        AppendEscaped(out, character);
    }
    if (kept < text.size()) {
        out += fmt::format(" ... {} more bytes", text.size() - kept);
    }
    return out;
}

} // namespace dusk
