#pragma once

#include <filesystem>
#include <string_view>

namespace dusk {

inline constexpr std::string_view GeneratedChapterPrefix = "generated-";

/// Puts 10,000 sentences in front of each story in an assets folder, in chapters made of the story's own lines.
void LengthenStories(const std::filesystem::path& assets);

} // namespace dusk
