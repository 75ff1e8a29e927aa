#pragma once

#include "content/cast/StoryPreferences.h"
#include "content/model/ProgressData.h"

#include <optional>
#include <string>
#include <vector>

namespace dusk {

class ContentGraph;

/// Lists of a story's bundle ids.
class AssetBundleUtils {
public:
    /// Every bundle that the story names, in every look, once each. An empty name is listed as the folder alone.
    static std::vector<std::string> FindAllIds(const ContentGraph& contentGraph);

    /// The bundles of the next `amountSentenceToAdd` sentences from a position. If the chapter ends before that, those
    /// of each place that its answers, scene ends and routings lead to follow, with repeats. `content` may be null.
    static std::vector<std::string>
    FindIds(const ContentGraph* content, const ProgressData& progress, const StoryPreferences& prefs,
            int amountSentenceToAdd, const std::optional<std::vector<PrefabVariantType>>& prefabVariantTypes = {});

    /// Appends `path + id` unless the id is empty or already listed, with or without the path. Tells whether it did.
    static bool AddIfNeedToDownload(std::vector<std::string>& ids, const std::string& path, const std::string& id);
};

} // namespace dusk
