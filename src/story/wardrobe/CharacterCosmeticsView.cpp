// The wardrobe's set-up, opening and closing.

#include "story/wardrobe/CharacterCosmeticsView.h"

#include "engine/audio/Audio.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Pointer.h"
#include "framework/SceneIndex.h"
#include "story/skins/ChosenLook.h"
#include "story/views/DialogActorView.h"

namespace dusk {
namespace {

constexpr float OpeningDelay = 0.1f;
constexpr float VolumeWhileOpen = 0.5f;
/// In front of the first child, which is the preview's backdrop.
constexpr std::size_t FigureSiblingIndex = 1;

// The frame of the release counts as busy too, because the story could still read that release as
// a tap.
bool IsPointerIdle() {
    return !Pointer().IsHeld() && !Pointer().WasReleased();
}

} // namespace

void CharacterCosmeticsView::OnInit() {
    // In the main menu there is neither a subscription nor a preview, so `OnStart` has to find the
    // animation itself.
    if (Scenes().Active().Name == SceneName::MainMenu) {
        return;
    }
    _signalBus->Sub(this, &CharacterCosmeticsView::OnFade);
    CreatePreview();
}

void CharacterCosmeticsView::CreatePreview() {
    const Actor& heroine = _container->GetActor(std::to_string(IdMainCharacter));
    const std::string& viewId = heroine.ViewBundleId(_dataHandler->Preferences().ActorVariant);
    const Asset<Prefab> prefab = _container->GetActorPrefab(viewId);
    // Returning here leaves the figure and its animation empty, so later code has to check them
    // before use.
    if (!prefab) {
        Log::Error("ERROR not loaded prefab: {}", PeerText(viewId));
        return;
    }
    GameObject& copy = prefab->Instantiate(_charaterPreview->GetObject());
    copy.SetSiblingIndex(FigureSiblingIndex);
    DialogActorView& view = *copy.GetComponent<DialogActorView>();
    view.SetCosmeticMode();
    _chapterSkinHandler = view.ChapterSkinHandler();
    _characterAppearAnimation = _chapterSkinHandler->CharacterAppearAnimation;
}

void CharacterCosmeticsView::OnStart() {
    if (!_characterAppearAnimation) {
        // Reached when `CreatePreview` was skipped or found no prefab. The search includes
        // inactive objects because the view may be hidden.
        _characterAppearAnimation =
            _skinView->Parent()->GetComponentInChildren<CharacterAppearAnimation>(Search::IncludeInactive);
    }
    // Brings the screen, the volume and the listeners to the closed state, whatever the scene was
    // saved with.
    ForceClose();
}

void CharacterCosmeticsView::OnDestroy() {
    _seq.Kill();
    if (_signalBus) {
        _signalBus->UnSub(this, &CharacterCosmeticsView::OnFade);
    }
}

void CharacterCosmeticsView::Schedule(float seconds, Action step) {
    // Opening steps and the closing routine share `_last`, so starting one has to stop the other.
    ClearWaitRoutine();
    _last = _wait->WaitRoutine(seconds, Weak(this, std::move(step)));
}

void CharacterCosmeticsView::OpenDressWithId(const std::string& id) {
    if (FindItem(_container->CosmeticsConfig().DressItems, id)) {
        BeginOpening();
        // The stored look comes first, as it sets both ids. The requested dress then replaces one
        // of them, and the hair stays as stored.
        TakeStoredLook();
        _dressId = id;
        // Despite its name this opens the dress tab: it passes true on to `TabDress`.
        OpenTabWithHair();
    }
}

void CharacterCosmeticsView::OpenHairWithId(const std::string& id) {
    if (FindItem(_container->CosmeticsConfig().HairItem, id)) {
        BeginOpening();
        TakeStoredLook();
        _hairId = id;
        // The counterpart for hair, which passes false and so opens the hair tab.
        OpenTabWithDress();
    }
}

void CharacterCosmeticsView::OnOpenView() {
    BeginOpening();
    // The ids are read only when the step runs. Closing within this 0.1 seconds cancels the step,
    // and the view is not activated.
    Schedule(OpeningDelay, [this] {
        TakeStoredLook();
        OpenTabWithHair();
    });
}

void CharacterCosmeticsView::BeginOpening() {
    // A close that is still on its way belongs to the last visit.
    ClearWaitRoutine();
    // Also stops a closing fade that is still running and sets the alpha to 0, so the fade-in
    // starts from nothing.
    OnOpenClearAnimationStates();
    // The buttons stay dead until the fade-in has completed, which keeps taps meant for the story
    // from pressing them.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->FadeTo(1, FadeCanvasTime).OnComplete([group = _canvasGroup] { group->SetInteractable(true); });
}

void CharacterCosmeticsView::OnOpenClearAnimationStates() {
    if (_characterAppearAnimation) {
        _characterAppearAnimation->ResetPosition();
    }
    _seq.Kill();
    _canvasGroup->KillTweens();
    _canvasGroup->SetAlpha(0);
}

void CharacterCosmeticsView::TakeStoredLook() {
    // Comes before the ids are read, so that the preview starts from the repaired look.
    RepairChosenLook(_container->CosmeticsConfig(), *_dataHandler);
    _dressId = _dataHandler->DressId();
    _hairId = _dataHandler->HairId();
}

void CharacterCosmeticsView::OpenOnTab(bool isDress) {
    ShowStats();
    // The volume is touched only with the sound on, here and in `ForceClose`, so a visit to the
    // wardrobe does not undo a muted setting.
    if (_dataHandler->IsSound()) {
        Audio().SetListenerVolume(VolumeWhileOpen);
    }
    _skinView->SetActive(true);
    TabDress(isDress);
}

void CharacterCosmeticsView::OnCloseView() {
    _seq.Kill();
    // The fade-in has to end before the buttons are switched off, since its completion would
    // switch them on again.
    _canvasGroup->KillTweens();
    _canvasGroup->SetInteractable(false);
    _canvasGroup->FadeTo(0, FadeCanvasTime);
    // An opening step still pending would show the view again in the middle of the close.
    ClearWaitRoutine();
    _last = StartRoutine(CloseAfterFade());
}

Routine CharacterCosmeticsView::CloseAfterFade() {
    // As long as the fade started by `OnCloseView`, so the view is not deactivated while it can
    // still be seen.
    co_await Seconds(FadeCanvasTime);
    // The story takes any release on its picture for a tap, wherever the press began.
    co_await Until(IsPointerIdle);
    ForceClose();
}

// The common end of each close, and also usable when the screen was never open: it resets
// everything without asking for the current state.
void CharacterCosmeticsView::ForceClose() {
    ClearWaitRoutine();
    HideStats();
    if (_dataHandler->IsSound()) {
        Audio().SetListenerVolume(1);
    }
    _signalBus->Fire(IsPresentPaidItem{false});
    _signalBus->Fire(OnOpenCosmetics{false});
    _skinView->SetActive(false);
}

void CharacterCosmeticsView::HideStats() const {
    if (_admin) {
        _admin->HideDebugStats();
    }
}

} // namespace dusk
