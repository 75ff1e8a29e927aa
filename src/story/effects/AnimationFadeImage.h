#pragma once

#include "engine/scene/Component.h"

namespace dusk {

/// Pulses its image in and out without end, starting from transparent each time it is enabled.
class AnimationFadeImage final : public Component {
    void OnEnable() override { FadeFrom(0); }
    void FadeFrom(float alpha);

    /// The length of each fade, and the pause before it.
    float _time = 1;
    float _delay = 0;

    BOOST_DESCRIBE_CLASS(AnimationFadeImage, (), (), (), (_time, _delay))
};

} // namespace dusk
