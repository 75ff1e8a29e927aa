#pragma once

#include <cstdint>
#include <vector>

namespace dusk {

constexpr int MasterSampleRate = 44100;
constexpr int MasterChannels = 2;

/// Interleaved, with full scale at 1.
using RawSamples = std::vector<float>;
using MasteredSamples = std::vector<std::int16_t>;

/// Exactly `seconds` long, with what rings on after that mixed over the start, at the loudness of all music.
MasteredSamples MasterLoop(RawSamples samples, double seconds);

/// Without its inaudible tail, at the loudness of all sounds.
MasteredSamples MasterSound(RawSamples samples);

} // namespace dusk
