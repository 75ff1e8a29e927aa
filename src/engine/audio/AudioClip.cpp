/*
 * Measures a clip by opening its file in the Vorbis reader, once.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"

namespace dusk {

double AudioClip::Length() const {
    if (!_length) {
        try {
            _length = VorbisReader(_file.Read()).Length();
        } catch (const DataError&) {
            // Storing 0 keeps a bad file from being read again.
            _length = 0;
        }
    }
    return *_length;
}

} // namespace dusk
