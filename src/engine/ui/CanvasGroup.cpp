/*
 * Multiplies the group's alpha into the state it is given, so 0.5 on 0.5 leaves 0.25, and tweens
 * that alpha.
 */
#include "engine/ui/CanvasGroup.h"

namespace dusk {

Tween CanvasGroup::FadeTo(float alpha, float duration) {
    return TweenProperty(this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

void CanvasGroup::Affect(UiState& state) const {
    state.Tint.A *= _alpha;
    state.BlocksRaycasts = state.BlocksRaycasts && _blocksRaycasts;
}

} // namespace dusk
