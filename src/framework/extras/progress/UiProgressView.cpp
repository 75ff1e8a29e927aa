/*
 * Hands progress data to the panel and its bar, which shows it as a fill width and two numbers.
 */
#include "framework/extras/progress/UiProgressView.h"

namespace dusk {

void UiProgressViewBar::UpdateData(const UiProgressData& data) {
    MeasureOnce();
    // Scales the full length, not the current one: 200 at 0.25 gives 50.
    _bar->SetSize({_totalBarLength.value_or(0) * data.ProgressProc, _bar->Size().y});
    _currentLevelText->SetText(std::to_string(data.CurrentLevel));
    _nextLevelText->SetText(std::to_string(data.NextLevel));
}

void UiProgressViewBar::MeasureOnce() {
    if (!_totalBarLength) {
        _totalBarLength = _bar->Size().x;
    }
}

void UiProgressView::SignalOnEvent(const UiProgressData& data) {
    _panel->SetActive(data.IsActiveView);
    _viewBar->UpdateData(data);
}

} // namespace dusk
