#pragma once

namespace dusk {

class StoryDraft;

/// Adds every chapter of the draft's script to its graph. A fault in one line or scene does not hide those in others.
void CompileChapters(StoryDraft& story);

} // namespace dusk
