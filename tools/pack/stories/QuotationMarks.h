#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dusk {

class YamlNode;

/// The first quotation mark of `text` that is left without its pair: a straight double quote when there is an odd
/// number of them, else a curly mark or guillemet that closes nothing or is never closed. Russian pairs « » and „ “,
/// English “ ”, and either may hold the other. Single marks are left alone, as ’ and ' are also apostrophes.
std::optional<std::string> UnpairedQuotationMark(std::string_view text);

/// Refuses a text that players would see with a stray quotation mark, naming the mark.
void CheckQuotationMarks(const YamlNode& text);

} // namespace dusk
