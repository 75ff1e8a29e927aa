/*
 * Picks a story's menu background or logo for a chapter count: first the story's item by id, then
 * the row of its image list by level.
 */
#include "content/configs/MainMenuStoryConfig.h"

#include <algorithm>

namespace dusk {

Asset<Picture> MainMenuItem::GetByChapterCount(const std::vector<ImageByChapterCount>& list, int count) {
    if (list.empty()) {
        return nullptr;
    }
    // With levels 0, 5 and 10, a count of 5 or 7 stops at the pair 5 and 10 and gives the row of
    // 5. A count of 12 matches no pair and gets the last row, and so does a list of one row.
    const auto row = std::ranges::adjacent_find(
        list, [count](const auto& from, const auto& until) { return from.Level <= count && count < until.Level; });
    return row == list.end() ? list.back().Image : row->Image;
}

const MainMenuItem* MainMenuStoryConfig::Find(std::string_view storyId) const {
    const auto found = std::ranges::find(Items, storyId, &MainMenuItem::StoryId);
    return found == Items.end() ? nullptr : &*found;
}

Asset<Picture> MainMenuStoryConfig::GetBackImage(std::string_view storyId, int chapterCount) const {
    const MainMenuItem* item = Find(storyId);
    return item ? item->GetBackImageByChapter(chapterCount) : nullptr;
}

Asset<Picture> MainMenuStoryConfig::GetLogoImage(std::string_view storyId, int chapterCount) const {
    const MainMenuItem* item = Find(storyId);
    return item ? item->GetLogoByChapter(chapterCount) : nullptr;
}

} // namespace dusk
