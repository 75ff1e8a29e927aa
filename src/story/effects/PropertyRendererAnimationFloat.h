#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"

#include <string>

namespace dusk {

/// Swings a vector of its renderer's material between two values without end.
class PropertyRendererAnimationFloat final : public Component {
public:
    std::string PropertyName;
    Vec4 StartPoint{0};
    Vec4 EndPoint{0};
    /// One way.
    float Duration = 1;
    dusk::Ease Ease = dusk::Ease::Linear;

private:
    void Start() override;

    BOOST_DESCRIBE_CLASS(PropertyRendererAnimationFloat, (), (PropertyName, StartPoint, EndPoint, Duration, Ease), (),
                         ())
};

} // namespace dusk
