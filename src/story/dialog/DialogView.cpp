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
        data.ActorPosition = ActorPosition::Center;
    }
    _signalBus->Fire(MoveCameraPosition{data.ActorPosition});
    _actorView->ShowActor(data, goesOn, l);
}

void DialogView::ChangeSpeaker(const Transform& position, const Asset<Prefab>& actorView) {
    if (_actorView) {
        _actorView->GetObject().SetActive(false);
        if (_actorView != _mainDisabled) {
            _actorView->GetObject().Destroy();
        }
    }
    if (IsMainCharacter(actorView)) {
        _actorView = _mainDisabled;
        _actorView->GetObject().SetActive(true);
        return;
    }
    _actorView = actorView->Instantiate(position.GetObject()).GetComponent<DialogActorView>();
    if (!_mainDisabled && _actorView->IsMainCharacter()) {
        _mainDisabled = _actorView;
        _mainTemplate = actorView;
    }
}

void DialogView::DisableActor() const {
    if (_actorView) {
        _actorView->DisableAll();
    }
}

void DialogView::OnEndOfChapter(OpenEndOfChapterSignal) {
    if (_actorView) {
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
