/*
 * Copies the launch's texts into the labels on waking, so `LaunchNoticeTexts` must be provided
 * before then; closing quits the game.
 */
#include "panels/errors/CanvasLaunchNotice.h"

#include "engine/host/Application.h"
#include "engine/ui/Label.h"

namespace dusk {

void CanvasLaunchNotice::Awake() {
    const LaunchNoticeTexts& notice = Service<LaunchNoticeTexts>();
    _title->SetText(notice.Title);
    _text->SetText(notice.Text);
    _close->SetText(notice.Close);
}

void CanvasLaunchNotice::OnClose() {
    App().Quit();
}

} // namespace dusk
