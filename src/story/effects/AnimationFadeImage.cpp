/*
 * Fades an image back and forth by chaining tweens: each completed fade starts the opposite one,
 * so 0 to 1 is followed by 1 to 0.
 */
#include "story/effects/AnimationFadeImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace dusk {

void AnimationFadeImage::FadeFrom(float alpha) {
    Image& image = *GetObject().GetComponent<Image>();
    image.KillTweens();
    image.SetColor(Color::White().WithAlpha(alpha));
    image.FadeTo(1 - alpha, _time).SetDelay(_delay).OnComplete([this, alpha] { FadeFrom(1 - alpha); });
}

} // namespace dusk
