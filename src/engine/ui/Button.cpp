/*
 * Works out whether a button may answer by walking up the hierarchy, and tints it while it is
 * held.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace dusk {

bool Button::AcceptsClicks() const {
    // Starts at the button's own object, so a group beside the button counts too.
    for (const GameObject* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->FindComponent<CanvasGroup>();
        if (group && group->IsLive() && !group->Interactable()) {
            return false;
        }
    }
    return IsLive() && _interactable;
}

void Button::Affect(UiState& state) const {
    if (_isPressed) {
        state.Tint = state.Tint * _pressedTint;
    }
}

} // namespace dusk
