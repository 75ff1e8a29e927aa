#include "engine/core/PeerText.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace dusk {
namespace {

constexpr char32_t Delete = 0x7F;
constexpr char32_t LastC1Control = 0x9F;
/// Besides the controls, the only characters that a reader of Unicode text ends a line on.
constexpr char32_t LineSeparator = 0x2028;
constexpr char32_t ParagraphSeparator = 0x2029;

constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t LastCode = 0x10FFFF;
constexpr unsigned ContinuationMask = 0xC0U;
constexpr unsigned Continuation = 0x80U;
constexpr unsigned ContinuationBits = 6;

/// A lead byte of a sequence of more than one byte: the bits that mark it, their value, the sequence's length, and
/// the least character that needs that length.
struct LeadForm {
    unsigned Mask;
    unsigned Marks;
    std::size_t Size;
    char32_t Lowest;
};

constexpr LeadForm LeadForms[] = {{0xE0U, 0xC0U, 2, 0x80}, {0xF0U, 0xE0U, 3, 0x800}, {0xF8U, 0xF0U, 4, 0x10000}};

struct Decoded {
    char32_t Code = 0;
    /// None for a byte that starts no well-formed UTF-8 sequence.
    std::size_t Size = 0;
};

/// The character at the start of the text. An overlong form, a surrogate and a value past U+10FFFF are not
/// well-formed.
Decoded Decode(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    if (byte(0) < Continuation) {
        return {byte(0), 1};
    }
    const auto* form =
        std::ranges::find_if(LeadForms, [&](const LeadForm& lead) { return (byte(0) & lead.Mask) == lead.Marks; });
    if (form == std::end(LeadForms) || text.size() < form->Size) {
        return {};
    }
    char32_t code = byte(0) & ~form->Mask;
    for (std::size_t index = 1; index < form->Size; ++index) {
        if ((byte(index) & ContinuationMask) != Continuation) {
            return {};
        }
        code = (code << ContinuationBits) | (byte(index) & ~ContinuationMask);
    }
    if (code < form->Lowest || (code >= FirstSurrogate && code <= LastSurrogate) || code > LastCode) {
        return {};
    }
    return {code, form->Size};
}

/// How the log shows the character at the start of the text, and how many of its bytes that covers.
struct Shown {
    std::string Text;
    std::size_t Covered = 1;
};

Shown Show(std::string_view text) {
    const Decoded character = Decode(text);
    if (character.Size == 0) {
        return {fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]))};
    }
    switch (character.Code) {
    case '\\':
        return {"\\\\"};
    case '\n':
        return {"\\n"};
    case '\r':
        return {"\\r"};
    case '\t':
        return {"\\t"};
    default:
        break;
    }
    if (character.Code < ' ' || character.Code == Delete) {
        return {fmt::format("\\x{:02X}", static_cast<unsigned>(character.Code))};
    }
    if ((character.Code <= LastC1Control && character.Code > Delete) || character.Code == LineSeparator ||
        character.Code == ParagraphSeparator) {
        return {fmt::format("\\u{:04X}", static_cast<unsigned>(character.Code)), character.Size};
    }
    return {std::string(text.substr(0, character.Size)), character.Size};
}

} // namespace

std::string PeerText(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), LoggedPeerBytes));
    std::size_t read = 0;
    while (read < text.size()) {
        Shown shown = Show(text.substr(read));
        if (out.size() + shown.Text.size() > LoggedPeerBytes) {
            break;
        }
        out += shown.Text;
        read += shown.Covered;
    }
    if (read < text.size()) {
        out += fmt::format(" ... {} more bytes", text.size() - read);
    }
    return out;
}

} // namespace dusk
