/*
 * Puts each sentence's speaker on stage. ShowDialog keeps the current view when the same speaker
 * goes on, or lets ChangeSpeaker swap it, then moves the camera and hands the sentence to the
 * view. The main character's view stays in _mainDisabled for reuse, with _mainTemplate to
 * recognise it by.
 */
#include "story/dialog/DialogView.h"

namespace dusk {

void DialogView::ShowDialog(const Transform& position, const Asset<Prefab>& actorView, Sentence& data,
                            bool ignoreAnimation, const Asset<Language>& l, bool isForceCenter) {
    // The speaker's last sentence may never have been shown.
    const bool goesOn = ignoreAnimation && _actorView && _actorId == data.ActorId;
    if (!goesOn) {
        ChangeSpeaker(position, actorView);
        _actorId = data.ActorId;
    }
    if (isForceCenter) {
        // Written into the caller's sentence, so the camera signal and ShowActor below both see
        // the centred position.
        data.ActorPosition = ActorPosition::Center;
    }
    _signalBus->Fire(MoveCameraPosition{data.ActorPosition});
    _actorView->ShowActor(data, goesOn, l);
}

void DialogView::ChangeSpeaker(const Transform& position, const Asset<Prefab>& actorView) {
    if (_actorView) {
        _actorView->GetObject().SetActive(false);
        // The kept view is only switched off, since _mainDisabled still points at it.
        if (_actorView != _mainDisabled) {
            _actorView->GetObject().Destroy();
        }
    }
    _actorTemplate = actorView;
    if (_mainDisabled && actorView == _mainTemplate) {
        _actorView = _mainDisabled;
        _actorView->GetObject().SetActive(true);
        return;
    }
    _actorView = actorView->Instantiate(position.GetObject()).GetComponent<DialogActorView>();
    // Only the first main character view is kept. One made later from another template is
    // destroyed like any other speaker's.
    if (!_mainDisabled && _actorView->IsMainCharacter()) {
        _mainDisabled = _actorView;
        _mainTemplate = actorView;
    }
}

// The views at hand answer without building anything; only a template never shown is copied to be read.
bool DialogView::IsMainCharacter(const Asset<Prefab>& actorView) const {
    if (!actorView) {
        return false;
    }
    if (_mainDisabled && actorView == _mainTemplate) {
        return true;
    }
    if (_actorView && actorView == _actorTemplate) {
        return _actorView->IsMainCharacter();
    }
    const auto* view = actorView->Template().FindComponent<DialogActorView>();
    return view && view->IsMainCharacter();
}

void DialogView::DisableActor() const {
    if (_actorView) {
        _actorView->DisableAll();
    }
}

void DialogView::OnEndOfChapter(OpenEndOfChapterSignal) {
    if (_actorView) {
        // A scale of zero hides the view while its object stays active.
        _actorView->GetObject().SetActive(true);
        _actorView->GetTransform().SetScale(Vec3(0));
    }
}

void DialogView::OnDestroy() {
    if (_signalBus) {
        _signalBus->UnSub(this, &DialogView::OnEndOfChapter);
    }
}

} // namespace dusk
