#pragma once

#include "content/StoryIds.h"
#include "content/cast/StoryPreferences.h"
#include "engine/data/Asset.h"
#include "engine/graphics/Picture.h"

#include <vector>

namespace dusk {

/// One look of a story's heroine, as the look screen offers it.
struct PrefsImagePreviewOption {
    /// The caption's id among the interface texts.
    std::string TextId;
    PrefabVariantType VariantType = PrefabVariantType::white;
    Asset<Picture> PreferencePreviewImage;
};
BOOST_DESCRIBE_STRUCT(PrefsImagePreviewOption, (), (TextId, VariantType, PreferencePreviewImage))

struct PrefsOptionItem {
    std::string StoryId = StoryIds.front();
    /// In browsing order.
    std::vector<PrefsImagePreviewOption> Images;
};
BOOST_DESCRIBE_STRUCT(PrefsOptionItem, (), (StoryId, Images))

struct PrefsOptionConfig {
    std::vector<PrefsOptionItem> AllPrefs;
};
BOOST_DESCRIBE_STRUCT(PrefsOptionConfig, (), (AllPrefs))

} // namespace dusk
