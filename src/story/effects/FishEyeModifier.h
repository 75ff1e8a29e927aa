#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace dusk {

/// Sweeps the lens bulge of its renderer's material once, and then keeps it pulsing over the last part of the way.
class FishEyeModifier final : public Component {
public:
    static inline const std::string FishEyeUvAmount = "_FishEyeUvAmount";

    /// The bulge at the start and at the end of the sweep.
    Vec2 Values{1, 0};
    float TotalTime = 6;

private:
    void Start() override;
    void Update() override;

    Ref<SpriteRenderer> _renderer;
    /// From 0 to 1.
    float _currentTime = 0;
    bool _pump = false;
    int _sign = 1;

    BOOST_DESCRIBE_CLASS(FishEyeModifier, (), (Values, TotalTime), (), ())
};

} // namespace dusk
