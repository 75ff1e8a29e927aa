#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace dusk {

/// A window onto a longer child, which the wheel and drags move. It masks, and stops the pointer, by itself.
class ScrollView final : public Graphic {
public:
    ScrollView() : Graphic(true) {}

    /// How far the content has moved from showing its top, or its left end.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Stops any glide, and keeps within the content.
    void SetOffset(float offset);

    /// Moves the content with a pointer that has moved by `delta`.
    void Drag(Vec2 delta);
    /// Lets the content run on from a pointer's velocity.
    void Fling(Vec2 velocity) { _speed = Along(velocity); }
    /// Puts the content where the offset says, after its length may have changed.
    void PlaceContent();

    void Affect(UiState& state) const override;
    void Draw(const Painter&) const override {}

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    Transform* Content() const;
    int Axis() const { return _horizontal ? 0 : 1; }
    float Along(Vec2 movement) const { return _horizontal ? -movement.x : movement.y; }

    /// A child of this object; the first one when none is named.
    Ref<Transform> _content;
    bool _horizontal = false;
    float _offset = 0;
    float _speed = 0;

    BOOST_DESCRIBE_CLASS(ScrollView, (), (), (), (_content, _horizontal))
};

} // namespace dusk
