#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <string>

namespace dusk {

class PackCache;

enum class TuneKind { Loop, Sound };

/// Plays ABC notation through the sound font, and gives the mastered recording as Ogg Vorbis.
Bytes Synthesise(const std::string& abc, TuneKind kind, const std::filesystem::path& soundFont, const PackCache& cache);

} // namespace dusk
