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
/// mark still open goes on with that quotation, as each paragraph of a long one does in English. Russian pairs « » and
/// „ “, English “ ” and straight ", and either may hold the other. A straight " opens at the start of a text and after
/// a space, a bracket, an opening mark or a dash, and closes elsewhere; after a digit it may be an inch mark instead.
/// Single marks are left alone, as ’ and ' are also apostrophes.
std::optional<UnpairedMark> FindUnpairedMark(std::span<const std::string_view> passage);

/// Refuses a text that players would see with a stray quotation mark, naming the mark.
void CheckQuotationMarks(const YamlNode& text);

/// The same for a scene's lines, in each language, where each speaker's run of lines is one passage; a fault for
/// each passage goes to `faults`.
void CheckQuotationMarksOfLines(const YamlNode& lines, PackFaults& faults);

} // namespace dusk
