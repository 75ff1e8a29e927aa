#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// A stretch of text with one look. It points into the text it was parsed from.
struct TextRun {
    std::string_view Text;
    std::optional<Color> Tint;
    bool Italic = false;
};

/// Splits text at `<color=#RRGGBB>`, `<i>` and their closing tags, which may nest. Anything else is ordinary text.
std::vector<TextRun> ParseRichText(std::string_view text);

/// The text as it reads, without its tags.
std::string StripTags(std::string_view text);

} // namespace dusk
