#pragma once

#include "engine/audio/AudioSource.h"

namespace dusk {

/// The scenes' music, the sentences' extra sounds, and the sound that ends a chapter.
class StoryAudio final : public Component {
public:
    /// Fades over to the clip, or to silence without one. Asking again for the same changes nothing.
    void PlayBackground(const Asset<AudioClip>& clip);
    void PlayExtraSound(const Asset<AudioClip>& clip) const;
    void StopExtraSound() const { _effectSound->Stop(); }
    /// Plays the end-of-chapter sound in place of everything else. Nothing plays after it.
    void EndChapter();

private:
    Routine PlayBackgroundRoutine(Asset<AudioClip> clip);

    Ref<AudioSource> _backGroundMusic;
    Ref<AudioSource> _effectSound;
    Ref<AudioSource> _onEndOfChapterMusic;
    Asset<AudioClip> _endOfChapterSound;

    /// What plays, or will once the running change is over.
    Asset<AudioClip> _wantedMusic;
    RoutineHandle _backgroundSoundRoutine;
    bool _isEnd = false;

    BOOST_DESCRIBE_CLASS(StoryAudio, (), (), (),
                         (_backGroundMusic, _effectSound, _onEndOfChapterMusic, _endOfChapterSound))
};

} // namespace dusk
