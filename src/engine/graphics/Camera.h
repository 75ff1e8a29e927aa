#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"

#include <memory>

namespace dusk {

class DrawList;

/// Shows the sprites around its position, without perspective. Cameras draw in order of depth, the lowest first.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { SetVisible(_orthographicSize, size); }
    float Depth() const { return _depth; }

    /// With a target the camera leaves the screen alone, and draws only when told to `Render`.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { SetVisible(_targetTexture, std::move(target)); }
    int PixelWidth() const { return Pixels().x; }
    int PixelHeight() const { return Pixels().y; }

    /// Draws into the target texture now, enabled or not.
    void Render() const;

    /// Adds the background and the sprites in view.
    void Draw(DrawList& list) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    PixelSize Pixels() const { return _targetTexture ? _targetTexture->Size() : Display().Pixels; }

    float _orthographicSize = 9.6f;
    float _depth = 0;
    /// A transparent one lets the cameras before this one show.
    Color _background{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> _targetTexture;

    BOOST_DESCRIBE_CLASS(Camera, (), (), (), (_orthographicSize, _depth, _background))
};

} // namespace dusk
