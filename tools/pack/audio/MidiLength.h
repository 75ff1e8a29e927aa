#pragma once

#include <string_view>

namespace dusk {

/// The seconds from the start of a MIDI file to its last bar line: the end of its longest track, to the nearest
/// eighth note, since abc2midi lets tracks run a few ticks over.
double MidiLength(std::string_view midi);

} // namespace dusk
