#include "panels/errors/CanvasSaveWarning.h"

namespace dusk {

void CanvasSaveWarning::Tell(SaveTrouble trouble) {
    const auto index = static_cast<std::size_t>(trouble);
    Notice& notice = (*_notices)[index];
    if (notice.WasTold) {
        return;
    }
    notice.IsDue = true;
    if (const Ref<CanvasSaveWarning>& panel = _panels[index]) {
        panel->_root->SetActive(true);
    }
}

void CanvasSaveWarning::OnClose() {
    Own() = {.WasTold = true};
    _root->SetActive(false);
}

void CanvasSaveWarning::Awake() {
    _panels[static_cast<std::size_t>(_trouble)] = this;
    _root->SetActive(Own().IsDue);
}

} // namespace dusk
