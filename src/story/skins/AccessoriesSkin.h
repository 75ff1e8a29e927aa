#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace dusk {

/// An accessory's image, which fades in or blinks each time it is shown.
class AccessoriesSkin final : public Component {
public:
    /// What a sentence asks for it by.
    int Id = 0;
    /// Holds over `Blicking`.
    bool IsFadeIn = false;
    bool Blicking = false;
    /// The low and the high opacity of the blink.
    Vec2 BlickingVal{0.8f, 1};
    float Delay = 1.5f;
    float BlickingTime = 1;
    /// Waits `Delay` before every blink, not only before the first.
    bool CustomBlickDelay = false;

    void CustomBlinkRecursion();

private:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(AccessoriesSkin, (),
                         (Id, IsFadeIn, Blicking, BlickingVal, Delay, BlickingTime, CustomBlickDelay), (), ())
};

} // namespace dusk
