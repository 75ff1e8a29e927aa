#pragma once

#include "content/cast/StoryPreferences.h"

#include <string>
#include <vector>

namespace dusk {

class Chapter;
class ContentGraph;

/// The bundle ids that reading a chapter needs, in lower case and each once: the shared bundle, then the chapter's
/// environments, music, actor views and sounds in order of first use. The heroine's view is always among them, as the
/// wardrobe shows her even where she never speaks.
std::vector<std::string> ListChapterBundles(const ContentGraph& story, const Chapter& chapter, PrefabVariantType look);

/// The ids of all chapters in all looks, with the names as they are authored.
std::vector<std::string> ListStoryBundles(const ContentGraph& story);

} // namespace dusk
