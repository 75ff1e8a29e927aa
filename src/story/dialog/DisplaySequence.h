#pragma once

#include "content/ContentContainer.h"
#include "engine/graphics/Camera.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataHandler.h"
#include "story/dialog/DialogView.h"
#include "story/dialog/StoryAudio.h"

namespace dusk {

/// Puts the sentence of the saved position on stage: sound, fade, environment, camera and speaker.
class DisplaySequence final : public Component, public IInject {
public:
    /// Ends when the sentence is on screen, giving false if the speaker's view could not be loaded. It may be stopped
    /// at any wait: the next sequence makes up for whatever was left undone. `isFirstTime` leaves out the fade.
    Task<bool> Show(bool isFirstTime, bool isSameCharacter);

    /// Has the bundles of the sentences that are likely to follow read while the player reads this one.
    void ReadAhead() const;

    /// Closes the bundle of a speaker who has finished, unless that is the player's character.
    void ReleaseSpeaker(const std::string& actorId) const;

private:
    std::string ViewBundleOf(const std::string& actorId) const;
    void PlaySounds(const SceneDialog& scene, const Sentence& sentence) const;
    void ShowSpeaker(const Asset<Prefab>& view, Sentence& sentence, bool isSameCharacter) const;
    /// Also fits the camera when the scene is another than the last one shown.
    void RebuildEnvironment(const Ref<SceneDialog>& scene);
    void RemoveEnvironment();
    void FitCamera() const;

    In<DataHandler> _dataHandler;
    In<ContentContainer> _content;
    In<SignalBus> _signalBus;
    Ref<Camera> _camera;
    Ref<Transform> _actorPosition;
    Ref<DialogView> _dialogView;
    Ref<StoryAudio> _audio;

    Ref<GameObject> _currentEnvironment;
    /// The scene and the bundle of the environment shown.
    Ref<SceneDialog> _scene;
    std::string _previousEnvId;

    BOOST_DESCRIBE_CLASS(DisplaySequence, (), (), (),
                         (_dataHandler, _content, _signalBus, _camera, _actorPosition, _dialogView, _audio))
};

} // namespace dusk
