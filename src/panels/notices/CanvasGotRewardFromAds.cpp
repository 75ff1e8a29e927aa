/*
 * Holds the action given with the message and runs it on closing, after the panel has been hidden.
 */
#include "panels/notices/CanvasGotRewardFromAds.h"

namespace dusk {

void CanvasGotRewardFromAds::Start() {
    Instance = this;
    _root->SetActive(false);
}

void CanvasGotRewardFromAds::ShowMessage(Action callBack) {
    _callBack = std::move(callBack);
    _root->SetActive(true);
}

void CanvasGotRewardFromAds::OnClose() {
    _root->SetActive(false);
    CallOnce(_callBack);
}

} // namespace dusk
