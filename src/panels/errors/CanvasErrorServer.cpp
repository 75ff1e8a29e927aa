/*
 * Keeps the failure and the actions that wait for it in run-wide state, so that both outlast the
 * panel of any one scene.
 */
#include "panels/errors/CanvasErrorServer.h"

#include "engine/core/TaskPool.h"

namespace dusk {

void CanvasErrorServer::ShowError(Action callBack) {
    if (!*_wasShownError) {
        *_showError = true;
        if (Instance) {
            Instance->ShowServerError();
        }
    }
    // Both flags are set only while the panel is open. Without a panel the second is still unset,
    // and after closing the first is cleared, so in either case the action runs at once.
    const bool isOnScreen = *_showError && *_wasShownError;
    if (!isOnScreen) {
        CallIfSet(callBack);
    } else if (callBack) {
        _callBack->Add(std::move(callBack));
    }
}

void CanvasErrorServer::ShowServerError() {
    if (!std::exchange(*_wasShownError, true)) {
        _root->SetActive(true);
    }
}

void CanvasErrorServer::OnClose() {
    _root->SetActive(false);
    TakePending().Invoke();
}

void CanvasErrorServer::Awake() {
    _root->SetActive(false);
    Instance = this;
    if (*_showError) {
        ShowServerError();
    }
}

void CanvasErrorServer::OnDestroy() {
    if (*_showError) {
        // The actions may load a scene or reach into one, so they wait until the next one stands.
        Tasks().Post([actions = TakePending()] { actions.Invoke(); });
    }
}

Event CanvasErrorServer::TakePending() {
    *_showError = false;
    // The list is emptied before its actions run, so one that calls `ShowError` again does not add
    // to the list being invoked.
    return std::exchange(*_callBack, {});
}

} // namespace dusk
