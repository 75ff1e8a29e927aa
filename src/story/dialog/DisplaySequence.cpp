/*
 * Stages the sentence at the saved position. Show resolves the scene, sentence and actor view,
 * starts the sounds, then brings on the environment and the speaker, with a fade between them if
 * the sentence asks for one. _scene records whose environment was last built, which decides
 * whether an unfaded sentence needs a rebuild and whether the camera must be fitted again.
 * ReadAhead and ReleaseSpeaker load and free bundles under the same ids that Show uses.
 */
#include "story/dialog/DisplaySequence.h"

#include "content/bundles/AssetLoaderHelper.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneManager.h"
#include "services/Vibration.h"
#include "story/dialog/CameraExtensions.h"
#include "story/dialog/DialogBackgroundHandler.h"
#include "story/effects/CameraParallax.h"
#include "story/effects/FadeController.h"

namespace dusk {
namespace {

constexpr int SentenceVibration = 1000;
constexpr float CameraDistance = 10;

} // namespace

Task<bool> DisplaySequence::Show(bool isFirstTime, bool isSameCharacter) {
    const ProgressData position = _dataHandler->Save();
    const Ref<SceneDialog> scene = _content->GetScene(position);
    const Ref<Sentence> sentence = _content->GetSentence(position);
    const std::string bundleId = ViewBundleOf(sentence->ActorId);
    const Asset<Prefab> view = _content->GetActorPrefab(bundleId);
    // Checked before any vibration, sound or fade, so a failed load leaves the music and the
    // environment as they were.
    if (!view) {
        _dialogView->DisableActor();
        Log::Error("The actor view \"{}\" could not be loaded", PeerText(bundleId));
        AssetLoaderHelper::ShowErrorPopup();
        co_return false;
    }

    if (sentence->IsHaptic) {
        Vibration().Vibrate(SentenceVibration);
    }
    PlaySounds(*scene, *sentence);

    if (sentence->IsFade && !isFirstTime) {
        _signalBus->Fire(OnFadeSignal{});
        _dialogView->DisableActor();
        co_await Seconds(FadeController::HalfFade());
        // If the routine is stopped before this line, _scene still names the old scene, so the
        // next unfaded Show sees the difference and rebuilds.
        RebuildEnvironment(scene);
        co_await Seconds(FadeController::HalfFade());
        ShowSpeaker(view, *sentence, isSameCharacter);
    } else {
        ShowSpeaker(view, *sentence, isSameCharacter);
        if (scene != _scene) {
            RebuildEnvironment(scene);
        }
    }
    co_return true;
}

void DisplaySequence::ReadAhead() const {
    const ProgressData position = _dataHandler->Save();
    const SceneDialog& scene = *_content->GetScene(position);
    const Sentence& sentence = *_content->GetSentence(position);

    std::vector<std::string> ids;
    const auto addBundlesOf = [&](const Ref<Sentence>& next) {
        if (next) {
            ids.insert(ids.end(), {ViewBundleOf(next->ActorId), next->ExtraSoundId});
        }
    };
    addBundlesOf(scene.Sentences().Find(sentence.NextSentence));
    for (const Answer& answer : sentence.Answers()) {
        addBundlesOf(scene.Sentences().Find(answer.NextSentence));
    }
    // Only the plain NextId is followed. Scenes reached by points, by an answer or by a chapter
    // jump are not read ahead.
    if (const auto next = sentence.IsLast ? _content->GetScene(position.CurrentChapter, scene.NextId) : nullptr) {
        ids.insert(ids.end(), {next->EnvironmentPrefabId, next->BackgroundMusicId});
        addBundlesOf(next->GetFirst());
    }
    _content->ReadAhead(std::move(ids));
}

void DisplaySequence::ReleaseSpeaker(const std::string& actorId) const {
    const std::string bundleId = ViewBundleOf(actorId);
    // The main character's bundle stays open because DialogView keeps that view for reuse.
    if (!_dialogView->IsMainCharacter(_content->GetActorPrefab(bundleId))) {
        _content->UnLoadActor(bundleId);
    }
}

std::string DisplaySequence::ViewBundleOf(const std::string& actorId) const {
    return _content->GetActor(actorId).ViewBundleId(_dataHandler->Preferences().ActorVariant);
}

void DisplaySequence::PlaySounds(const SceneDialog& scene, const Sentence& sentence) const {
    // A scene without music passes null, which StoryAudio turns into a fade to silence.
    _audio->PlayBackground(scene.BackgroundMusicId.empty() ? nullptr : _content->GetAudioClip(scene.BackgroundMusicId));
    if (!sentence.ExtraSoundId.empty()) {
        _audio->PlayExtraSound(_content->GetAudioClip(sentence.ExtraSoundId));
    }
}

void DisplaySequence::ShowSpeaker(const Asset<Prefab>& view, Sentence& sentence, bool isSameCharacter) const {
    _dialogView->ShowDialog(*_actorPosition, view, sentence, isSameCharacter, _content->GetLanguage(),
                            _content->GetActor(sentence.ActorId).IsForceCenter);
}

void DisplaySequence::RebuildEnvironment(const Ref<SceneDialog>& scene) {
    // A faded sentence rebuilds even within the same scene. The camera then keeps its fit, as the
    // scene has not changed.
    const bool isNewScene = std::exchange(_scene, scene) != scene;
    // Must come before GetEnvPrefab: two scenes may share an environment, and releasing it by id
    // afterwards could drop the prefab just fetched.
    RemoveEnvironment();
    const Asset<Prefab> environment = _content->GetEnvPrefab(scene->EnvironmentPrefabId);
    if (!environment) {
        return;
    }
    _previousEnvId = scene->EnvironmentPrefabId;
    _currentEnvironment = &environment->Instantiate(Scenes().Root());
    if (isNewScene) {
        FitCamera();
    }
}

void DisplaySequence::RemoveEnvironment() {
    _content->RemoveEnvPrefab(_previousEnvId);
    if (!_currentEnvironment) {
        return;
    }
    for (Camera* camera : _currentEnvironment->GetComponentsInChildren<Camera>(Search::IncludeInactive)) {
        camera->SetTargetTexture(nullptr);
    }
    // The pointer is cleared along with the destruction, so a second call stops at the check
    // above.
    std::exchange(_currentEnvironment, nullptr)->Destroy();
}

void DisplaySequence::FitCamera() const {
    const auto* handler = _currentEnvironment->FindComponent<DialogBackgroundHandler>();
    if (!handler) {
        Log::Error("No DialogBackgroundHandler found!");
        return;
    }
    // Scales the view to the background's height: with half heights of 6 for the background and 5
    // for the view, zoom is 1.2 and an orthographic size of 5 becomes 6.
    const float zoom =
        handler->GetBackgroundBounds().Extents().y / CameraExtensions::OrthographicBounds(*_camera).Extents().y;
    _camera->GetTransform().SetPosition(handler->GetPositionOfBackground() - Vec3(0, 0, CameraDistance));
    _camera->SetOrthographicSize(zoom * _camera->OrthographicSize());
    // Makes the new position the base for parallax and stops a running tween that would carry the
    // camera away from it.
    _camera->GetObject().GetComponent<CameraParallax>()->UpdateStartPos();
}

} // namespace dusk
