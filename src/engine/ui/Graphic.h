#pragma once

#include "engine/tweens/Tween.h"
#include "engine/ui/UiComponent.h"

namespace dusk {

class DrawList;
class GlyphAtlas;

/// What a graphic draws with, and where.
struct Painter {
    DrawList& List;
    GlyphAtlas& Glyphs;
    /// From the object's own space to pixels.
    Affine ToPixels;
    /// Pixels a canvas unit, without the objects' own scales.
    Vec2 PixelsPerUnit;
    /// Neither scaled nor turned, so edges can be put on whole pixels.
    bool IsAligned;
    Rect Area;
    /// In pixels.
    Rect Clip;
    /// Multiplies the graphic's own colours.
    Color Tint;
};

/// Something visible in a rectangle of the interface. Parents are drawn before their children, and children in order.
class Graphic : public UiComponent {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(Color color) { SetVisible(_color, color); }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    Tween FadeTo(float alpha, float duration);
    Tween ColorTo(Color color, float duration);

    /// Whether the rectangle stops the pointer, however transparent it is.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// The parent of these two is the nearest graphic above this one.
    bool IsBehindParent() const { return _behindParent; }
    bool FollowsParentAlpha() const { return _followsParentAlpha; }

    Graphic* AsGraphic() final { return this; }
    virtual void Draw(const Painter& painter) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color;
    bool _raycastTarget;
    bool _behindParent = false;
    bool _followsParentAlpha = false;

    BOOST_DESCRIBE_CLASS(Graphic, (), (), (), (_color, _raycastTarget, _behindParent, _followsParentAlpha))
};

} // namespace dusk
