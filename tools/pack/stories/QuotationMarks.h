#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dusk {

class PackFaults;
class YamlNode;

/// A quotation mark left without its pair, and which text of its passage holds it.
struct UnpairedMark {
    std::string Mark;
    std::size_t Text = 0;

    bool operator==(const UnpairedMark&) const = default;
};

/// The first quotation mark of `passage` that closes nothing or is never closed. A passage is texts read one after
/// another, as a speaker's run of lines: a quotation may go on from one into the next, and a text that begins with the
/// mark still open goes on with that quotation, as each paragraph of a long one does in English. Only the marks whose
/// direction is written are paired: « » and „ “ (Russian), “ ” and ‘ ’ (English), and any of them may hold another.
/// A ’ that closes no ‘ is an apostrophe. Straight " and ' are left alone, as they are also inch, second and ditto
/// marks and apostrophes.
std::optional<UnpairedMark> FindUnpairedMark(std::span<const std::string_view> passage);

/// Refuses a text that players would see with a stray quotation mark, naming the mark.
void CheckQuotationMarks(const YamlNode& text);

/// The same for a scene's lines, in each language, where each speaker's run of lines is one passage; a fault for
/// each passage goes to `faults`.
void CheckQuotationMarksOfLines(const YamlNode& lines, PackFaults& faults);

} // namespace dusk
