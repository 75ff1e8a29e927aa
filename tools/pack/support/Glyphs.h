#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dusk {

class YamlNode;

/// Names the first character of `text` that `lacks` holds for, with its code point: "the character 静 (U+9759)".
std::string NameMissingCharacter(std::string_view text, const std::function<bool(std::string_view)>& lacks);

/// Refuses a text with a character that one of the game's typefaces lacks, for a text that any label may show. The
/// resources must be in place.
void ExpectEveryTypefaceHas(const YamlNode& text);

} // namespace dusk
