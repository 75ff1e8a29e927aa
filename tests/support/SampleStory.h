#pragma once

#include "content/model/ContentGraph.h"

#include <filesystem>
#include <memory>

namespace dusk {

/// A story "Fourth" made with the authoring operations, with ids that tell the place: chapter "c0", its scene "c0s1",
/// that scene's sentence "c0s1l2". Each scene's first sentence has the answers "…-free" and "…-paid" (for 3). A text is
/// its language's code, a space and its id.
///
/// The cast is "1" (views "mira" and "mira-afro"), who speaks every line, and "kai", who collects points from 5.
/// There is one outfit, "gown", and one hairstyle, "braid".
std::shared_ptr<ContentGraph> MakeSampleStory(int chapters = 2, int scenes = 2, int sentences = 3);

/// Writes the story's configs below `folder`, and makes that folder the run's resources.
void InstallStory(const ContentGraph& story, const std::filesystem::path& folder);

} // namespace dusk
