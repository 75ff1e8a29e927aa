#pragma once

#include "engine/data/JsonFwd.h"

#include <map>
#include <string>

namespace dusk {

class ContentGraph;

/// "stories/FOLDER/graph": the name of a story's graph among the configs.
std::string GraphConfigName(const std::string& storyId);

/// A story as the configs that the game reads, by name; each belongs in "configs/NAME.json".
///
/// Beside "stories/FOLDER/graph", "/actors", "/cosmetics" and "/bundles" (its `PrefabContent`) there is a file for the
/// scenes of each chapter, the sentences of each scene and each page of a word table, read only when needed.
std::map<std::string, Json> ToConfigFiles(const ContentGraph& story);

} // namespace dusk
