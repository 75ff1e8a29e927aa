/*
 * Keeps a run-wide notice and a panel slot for each trouble, both indexed by the enum's value, so
 * those values must run from 0 without gaps.
 */
#include "panels/errors/CanvasSaveWarning.h"

#include "engine/ui/Label.h"

namespace dusk {

void CanvasSaveWarning::Tell(SaveTrouble trouble, std::string details) {
    const auto index = static_cast<std::size_t>(trouble);
    Notice& notice = (*_notices)[index];
    if (notice.WasTold) {
        return;
    }
    if (!std::exchange(notice.IsDue, true)) {
        notice.Details = std::move(details);
    }
    if (const Ref<CanvasSaveWarning>& panel = _panels[index]) {
        panel->ShowDetails();
        panel->_root->SetActive(true);
    }
}

void CanvasSaveWarning::ShowDetails() const {
    if (_details) {
        _details->SetText(Own().Details);
        _details->GetObject().SetActive(!Own().Details.empty());
    }
}

void CanvasSaveWarning::OnClose() {
    // Replacing the whole notice also clears `IsDue` and the details, so panels that wake later
    // stay hidden and `Tell` returns early.
    Own() = {.WasTold = true};
    _root->SetActive(false);
}

void CanvasSaveWarning::Awake() {
    _panels[static_cast<std::size_t>(_trouble)] = this;
    ShowDetails();
    _root->SetActive(Own().IsDue);
}

} // namespace dusk
