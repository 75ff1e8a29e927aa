/*
 * Pairs a start time on the frame clock with a voice that makes the sound. Whether the source
 * plays is told from the time alone, so a null voice, or one still decoding, changes nothing for
 * callers.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameTime.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace dusk {

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != _clip) {
        // Must precede the change: `IsPlaying` reads the clip's length while a start time is set.
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice) {
        _voice->SetVolume(_volume);
    }
}

Tween AudioSource::FadeTo(float volume, float duration) {
    return TweenProperty(this, &AudioSource::Volume, &AudioSource::SetVolume, volume, duration);
}

void AudioSource::Play() {
    Stop();
    // Not `IsLive`: a component that wakes earlier in the same scene may already play this one.
    if (_clip && IsEnabled() && GetObject().IsActiveInHierarchy()) {
        _startedAt = Time().UnscaledElapsed();
        _voice = Audio().StartVoice(*_clip, _loop, _volume);
    }
}

void AudioSource::Stop() {
    _startedAt.reset();
    _voice.reset();
}

bool AudioSource::IsPlaying() const {
    // A 3-second clip started at 10 plays until the clock reaches 13; a looping one does not need
    // its length.
    return _startedAt && (_loop || Time().UnscaledElapsed() - *_startedAt < _clip->Length());
}

} // namespace dusk
