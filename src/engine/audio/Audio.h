#pragma once

#include "engine/core/RunContext.h"

#include <memory>

namespace dusk {

class AudioClip;
class Speaker;
class Voice;

/// Where the sources' sound goes. The device is opened by the first sound; without one the game is silent, and
/// otherwise behaves the same.
class AudioOutput {
public:
    explicit AudioOutput(bool useDevice);

    /// From 0 to 1; scales every source, and outlives scenes.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);

    /// For `AudioSource`. Null in a run that does not use the device.
    std::unique_ptr<Voice> StartVoice(const AudioClip& clip, bool loop, float volume) const;

private:
    std::shared_ptr<Speaker> _speaker;
    float _listenerVolume = 1;
};

inline AudioOutput& Audio() {
    return Service<AudioOutput>();
}

} // namespace dusk
