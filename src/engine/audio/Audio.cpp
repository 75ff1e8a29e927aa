/*
 * Starts voices on one shared speaker and scales them by the listener's volume; without a device
 * it starts none but still remembers the volume.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speaker.h"
#include "engine/audio/Voice.h"

#include <algorithm>

namespace dusk {

AudioOutput::AudioOutput(bool useDevice) : _speaker(useDevice ? std::make_shared<Speaker>() : nullptr) {}

void AudioOutput::SetListenerVolume(float volume) {
    _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_speaker) {
        _speaker->SetMasterVolume(_listenerVolume);
    }
}

std::unique_ptr<Voice> AudioOutput::StartVoice(const AudioClip& clip, bool loop, float volume) const {
    // The voice shares ownership, so the speaker outlasts it.
    return _speaker ? std::make_unique<Voice>(_speaker, clip.File(), loop, volume) : nullptr;
}

} // namespace dusk
