#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

#include <memory>
#include <optional>

namespace dusk {

/// Plays one clip at a time, until it is stopped, hidden or destroyed.
class AudioSource final : public Component {
public:
    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(Asset<AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    Tween FadeTo(float volume, float duration);

    /// Starts from the beginning. Does nothing without a clip or on a hidden object.
    void Play();
    void Stop();
    /// Goes by the frame clock, so it is the same with a sound device and without.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    Asset<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    std::optional<double> _startedAt;
    std::unique_ptr<Voice> _voice;

    BOOST_DESCRIBE_CLASS(AudioSource, (), (Play, Stop), (), (_clip, _loop, _volume))
};

} // namespace dusk
