#pragma once

#include "engine/data/Asset.h"
#include "engine/graphics/Picture.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

struct ImageByChapterCount {
    Asset<Picture> Image;
    /// The chapter count from which the image applies.
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(ImageByChapterCount, (), (Image, Level))

/// A story's menu art. Both lists ascend by `Level`.
struct MainMenuItem {
    std::string StoryId;
    std::vector<ImageByChapterCount> BackImage;
    std::vector<ImageByChapterCount> LogoImage;

    Asset<Picture> GetBackImageByChapter(int chapterCount) const { return GetByChapterCount(BackImage, chapterCount); }
    Asset<Picture> GetLogoByChapter(int chapterCount) const { return GetByChapterCount(LogoImage, chapterCount); }

    /// The row whose level and the next row's enclose `count`, else the last row; empty for an empty list.
    static Asset<Picture> GetByChapterCount(const std::vector<ImageByChapterCount>& list, int count);
};
BOOST_DESCRIBE_STRUCT(MainMenuItem, (), (StoryId, BackImage, LogoImage))

struct MainMenuStoryConfig {
    std::vector<MainMenuItem> Items;

    /// These give nothing for a story that has no item.
    const MainMenuItem* Find(std::string_view storyId) const;
    Asset<Picture> GetBackImage(std::string_view storyId, int chapterCount) const;
    Asset<Picture> GetLogoImage(std::string_view storyId, int chapterCount) const;
};
BOOST_DESCRIBE_STRUCT(MainMenuStoryConfig, (), (Items))

} // namespace dusk
