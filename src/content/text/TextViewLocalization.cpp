/*
 * One routine for each enabled component sets the label, waits, and looks the text up again when
 * the id or the player's language has changed. Later lookups run on the pool, and the label is set
 * once the routine resumes.
 */
#include "content/text/TextViewLocalization.h"

#include "content/text/PlayerLanguage.h"
#include "engine/routines/OnPool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace dusk {
namespace {

constexpr float RefreshSeconds = 1;

} // namespace

void TextViewLocalization::Refresh() {
    // Ends the loop of an earlier call, so that two do not write to one label.
    _refresh.Stop();
    _refresh = StartRoutine(KeepRefreshed());
}

Routine TextViewLocalization::KeepRefreshed() {
    // The first text is looked up in place, so that the label is never drawn without it.
    std::pair shown(ID, PlayerLanguage::Current());
    std::string text = Config->GetText(shown.first, shown.second);
    while (true) {
        Show(text);
        co_await Seconds(RefreshSeconds);
        if (std::pair wanted(ID, PlayerLanguage::Current()); wanted != shown) {
            shown = std::move(wanted);
            // The task has its own hold on the table and a copy of the pair, so it reads nothing
            // of this component from the pool's thread.
            text =
                co_await OnPool([table = Config.Shared(), shown] { return table->GetText(shown.first, shown.second); });
        }
    }
}

void TextViewLocalization::Show(const std::string& text) const {
    if (auto* label = GetObject().FindComponent<Label>()) {
        label->SetText(text);
    }
}

} // namespace dusk
