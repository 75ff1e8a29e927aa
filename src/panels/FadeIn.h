#pragma once

#include "engine/routines/Routine.h"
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

/// For buttons that appear where the player is tapping through the story: they take no press until they can be seen.
inline Routine IgnorePressesFor(Ref<CanvasGroup> group, float seconds) {
    group->SetInteractable(false);
    co_await Seconds(seconds);
    group->SetInteractable(true);
}

} // namespace dusk
