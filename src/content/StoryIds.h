#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace dusk {

/// The stories in menu order. The ids are save keys, so they never change.
inline const std::array<std::string, 7> StoryIds = {
    "CurrentProgressData", "Second", "Third", "Fourth", "Fifth", "Sixth", "7th"};

/// The story that is played when none has been chosen.
inline const std::string& DefaultStoryId = StoryIds[3];

/// The story's place in `StoryIds`, or -1.
inline int StoryIndexOf(std::string_view storyId) {
    const auto* found = std::ranges::find(StoryIds, storyId);
    return found == StoryIds.end() ? -1 : static_cast<int>(found - StoryIds.begin());
}

} // namespace dusk
