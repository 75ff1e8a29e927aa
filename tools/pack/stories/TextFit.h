#pragma once

namespace dusk {

class PrefabLibrary;
class StoryDraft;

/// Lays out, in each language, each line of the story with its answers in the labels of the actor view that shows
/// it, each actor's name in the name plate, and each outfit's and hairstyle's description in the wardrobe. Throws
/// `PackError` for a text that overflows its box, saying by how much, or has a character that the font lacks, and for
/// an answer without a button. The story's other texts, which are shown outside these boxes, are looked up in every
/// typeface. The resources must be in place.
void CheckTextFit(const StoryDraft& story, const PrefabLibrary& prefabs);

} // namespace dusk
