#pragma once

#include "engine/data/Asset.h"
#include "engine/graphics/Picture.h"
#include "engine/ui/Graphic.h"

#include <boost/describe/enum.hpp>

namespace dusk {

/// `Sliced` keeps the picture's border at its size and stretches the rest.
/// `Filled` is the same, shown from the left as far as the fill amount.
enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

/// A picture multiplied by a colour, or without a sprite a rectangle of that colour.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    const Asset<Picture>& Sprite() const { return _sprite; }
    void SetSprite(Asset<Picture> sprite) { SetVisible(_sprite, std::move(sprite)); }
    void SetPreserveAspect(bool preserve) { SetVisible(_preserveAspect, preserve); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetVisible(_fillAmount, glm::clamp(amount, 0.0f, 1.0f)); }

    void Draw(const Painter& painter) const override;

private:
    Rect ShownArea(const Rect& area) const;

    Asset<Picture> _sprite;
    ImageType _type = ImageType::Simple;
    /// Left, top, right and bottom, in the picture's pixels.
    Vec4 _border{0};
    float _fillAmount = 1;
    /// Keeps the picture's shape, as large as fits in the middle of the rectangle.
    bool _preserveAspect = false;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), (_sprite, _type, _border, _fillAmount, _preserveAspect))
};

} // namespace dusk
