#pragma once

#include "engine/scene/Transform.h"
#include "framework/extras/input/InputNormalized.h"

namespace dusk {

/// Slides its object over the ground plane against a drag, at a constant speed whatever the drag's length.
class BasicCameraController final : public Component {
public:
    static Vec2 GetMousePos() { return InputNormalized::GetMousePos(); }

    /// Units a second.
    float Speed = 1;

private:
    void Start() override;
    void Update() override;

    void MoveAgainst(Vec2 drag);

    Ref<Transform> _tr;
    Vec2 _previousPos{0};

    BOOST_DESCRIBE_CLASS(BasicCameraController, (), (Speed), (), ())
};

} // namespace dusk
