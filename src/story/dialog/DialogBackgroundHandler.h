#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace dusk {

/// On the root of an environment: names the sprite that the camera is fitted to.
class DialogBackgroundHandler final : public Component {
public:
    Bounds GetBackgroundBounds() const { return _background->Bounds(); }
    Vec3 GetPositionOfBackground() const { return _background->GetTransform().Position(); }

private:
    Ref<SpriteRenderer> _background;

    BOOST_DESCRIBE_CLASS(DialogBackgroundHandler, (), (), (), (_background))
};

} // namespace dusk
