#pragma once

#include "engine/ui/CanvasGroup.h"

namespace dusk {

/// How long a panel that asks something of the player takes to appear.
inline constexpr float PromptFadeSeconds = 1.2f;

/// Fades the group in from nothing, in place of any fade that is running.
inline void FadeIn(CanvasGroup& group, float seconds) {
    group.KillTweens();
    group.SetAlpha(0);
    group.FadeTo(1, seconds);
}

} // namespace dusk
