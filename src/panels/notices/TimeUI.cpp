/*
 * Writes the given text to a label whenever its panel is shown.
 */
#include "panels/notices/TimeUI.h"

#include "engine/ui/Label.h"

namespace dusk {

void TimeUI::Show(const std::string& time) {
    _root->SetActive(true);
    _text->SetText(time);
}

} // namespace dusk
