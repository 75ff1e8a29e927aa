#pragma once

#include <utility>

namespace dusk {

/// The fonts that the game packs: the name that labels give, and the file in the fonts' folder.
inline constexpr std::pair<const char*, const char*> Typefaces[] = {
    {"serif", "PTF55F.ttf"},      {"serif-italic", "PTF56F.ttf"},
    {"serif-bold", "PTF75F.ttf"}, {"serif-bold-italic", "PTF76F.ttf"},
    {"sans", "PTS55F.ttf"},       {"sans-italic", "PTS56F.ttf"},
    {"sans-bold", "PTS75F.ttf"},  {"sans-bold-italic", "PTS76F.ttf"},
};

} // namespace dusk
