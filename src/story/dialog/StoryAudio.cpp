/*
 * Plays story sound through three sources, for music, effects and the chapter's end. A music
 * change runs as a routine that fades out, swaps the clip and fades in, while _isEnd shuts out
 * later requests.
 */
#include "story/dialog/StoryAudio.h"

#include "story/effects/FadeController.h"

namespace dusk {
namespace {

constexpr float EndSoundFade = 0.5f;

} // namespace

void StoryAudio::PlayBackground(const Asset<AudioClip>& clip) {
    // Compared with the wanted clip, not the audible one, so repeating a request in mid-fade does
    // not restart the fade.
    if (_isEnd || clip == _wantedMusic) {
        return;
    }
    _wantedMusic = clip;
    // Otherwise an older change could still set its clip after the newer one.
    _backgroundSoundRoutine.Stop();
    _backgroundSoundRoutine = StartRoutine(PlayBackgroundRoutine(clip));
}

Routine StoryAudio::PlayBackgroundRoutine(Asset<AudioClip> clip) {
    // A fade-in left over from an interrupted change would work against this fade-out.
    _backGroundMusic->KillTweens();
    _backGroundMusic->FadeTo(0, FadeController::HalfFade());
    co_await Seconds(FadeController::HalfFade());

    _backGroundMusic->SetClip(clip);
    if (clip) {
        _backGroundMusic->FadeTo(1, FadeController::HalfFade());
        _backGroundMusic->Play();
    }
}

void StoryAudio::PlayExtraSound(const Asset<AudioClip>& clip) const {
    if (_isEnd || !clip) {
        return;
    }
    _effectSound->Stop();
    _effectSound->SetClip(clip);
    _effectSound->Play();
}

void StoryAudio::EndChapter() {
    _isEnd = true;
    _backgroundSoundRoutine.Stop();
    for (const Ref<AudioSource>& source : {_backGroundMusic, _effectSound}) {
        source->KillTweens();
        source->Stop();
        source->SetClip(nullptr);
    }
    _onEndOfChapterMusic->KillTweens();
    _onEndOfChapterMusic->FadeTo(1, EndSoundFade);
    _onEndOfChapterMusic->SetClip(_endOfChapterSound);
    _onEndOfChapterMusic->Play();
}

} // namespace dusk
