#pragma once

#include "pack/stories/StoryDraft.h"

namespace dusk {

/// Where a line stands, and so what it may lead to.
struct LineSurroundings {
    const ScriptLabels& Scenes;
    const ScriptLabels& Lines;
    bool IsInLastScene;
};

/// Fills a sentence, which is in its scene's chain already, from its line of the script.
void CompileLine(const YamlNode& line, const LineSurroundings& around, Sentence& sentence, StoryDraft& story);

/// A map of actors to points, as answers and routes award them.
std::vector<ActorAccumulator> ReadAward(const YamlNode& points, const StoryCast& cast);

} // namespace dusk
