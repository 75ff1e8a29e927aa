#pragma once

namespace dusk {

class PrefabLibrary;
class StoryDraft;

/// Lays out each line of the story with its answers, in each language, in the labels of the actor view that shows it.
/// Throws `PackError` for a text that overflows its box or has a character that the font lacks, and for an answer
/// without a button. The resources must be in place.
void CheckTextFit(const StoryDraft& story, const PrefabLibrary& prefabs);

} // namespace dusk
