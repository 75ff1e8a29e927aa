/*
 * Shows and flips the sound setting held by the data handler, and leads out of the story. The
 * panel closes on a timer after a flip, or at once on a release outside the UI.
 */
#include "screens/settings/QuickSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Pointer.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "framework/ui/UiHelper.h"
#include "playerdata/DataHandler.h"
#include "story/routing/SceneTransition.h"

namespace dusk {
namespace {

constexpr float CloseAfterSoundSeconds = 1;

} // namespace

void QuickSettings::UpdateView() {
    SoundOn->SetActive(_dataHandler->IsSound());
    SoundOff->SetActive(!_dataHandler->IsSound());
}

void QuickSettings::Click() {
    _settingsBlock->SetActive(!_settingsBlock->IsActiveSelf());
}

void QuickSettings::OnPress() {
    _dataHandler->SetIsSound(!_dataHandler->IsSound());
    UpdateView();
    _wait->WaitRoutine(CloseAfterSoundSeconds, Weak(this, [this] { _settingsBlock->SetActive(false); }));
}

void QuickSettings::MoveToMenu() {
    SceneTransition::LeaveStory(_dataHandler->CurrentStoryIndex());
}

void QuickSettings::Update() {
    if (!Pointer().WasReleased()) {
        return;
    }
    if (_settingsBlock->IsActiveSelf() && !UiHelper::IsOnUi()) {
        _settingsBlock->SetActive(false);
        Pointer().TakeRelease();
    }
    // This runs on releases even while the panel is closed, so a sound change made on another
    // screen shows here after the next tap.
    UpdateView();
}

} // namespace dusk
