#pragma once

#include "engine/core/Bytes.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace dusk {

/// Interleaved 16-bit samples.
using Samples = std::vector<std::int16_t>;

/// Decodes an Ogg Vorbis file held in memory. Failures throw `DataError`.
class VorbisReader {
public:
    explicit VorbisReader(Bytes file);
    ~VorbisReader();

    /// In seconds.
    double Length() const;
    /// The whole sound, converted to that rate and number of channels.
    Samples Decode(int rate, int channels);

private:
    Samples ReadAll();

    Bytes _bytes;
    std::unique_ptr<OggVorbis_File> _file;
};

} // namespace dusk
