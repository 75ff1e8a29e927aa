/*
 * Tweens the graphic's own colour: a fade rewrites only the alpha, a colour tween the alpha along
 * with the rest.
 */
#include "engine/ui/Graphic.h"

namespace dusk {

Tween Graphic::FadeTo(float alpha, float duration) {
    return TweenProperty(this, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Graphic::ColorTo(Color color, float duration) {
    return TweenProperty(this, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

} // namespace dusk
