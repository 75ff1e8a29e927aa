/*
 * Restarts the opacity tween of an accessory's image whenever its object is enabled. A fade-in
 * takes precedence over two kinds of blink: one endless yoyo tween, or a pair of tweens whose end
 * starts the next pair.
 */
#include "story/skins/AccessoriesSkin.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace dusk {
namespace {

constexpr float FadeInTime = 1;

} // namespace

void AccessoriesSkin::OnEnable() {
    Image& image = *GetObject().GetComponent<Image>();
    image.SetRaycastTarget(false);
    // A blink never ends, so each showing would otherwise add one more.
    image.KillTweens();

    if (IsFadeIn) {
        // Set before the delay, so that the image stays invisible while it waits.
        image.SetAlpha(0);
        image.FadeTo(1, FadeInTime).SetDelay(Delay);
    } else if (Blicking && CustomBlickDelay) {
        CustomBlinkRecursion();
    } else if (Blicking) {
        image.SetAlpha(BlickingVal.x);
        image.FadeTo(BlickingVal.y, BlickingTime).SetDelay(Delay).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
}

void AccessoriesSkin::CustomBlinkRecursion() {
    Image* image = GetObject().FindComponent<Image>();
    if (!image) {
        return;
    }
    image->SetAlpha(BlickingVal.x);
    // With the default values a round waits 1.5 s, rises for 1 s and falls for 1 s.
    image->FadeTo(BlickingVal.y, BlickingTime).SetDelay(Delay).OnComplete([this, image] {
        image->FadeTo(BlickingVal.x, BlickingTime).OnComplete([this] { CustomBlinkRecursion(); });
    });
}

} // namespace dusk
