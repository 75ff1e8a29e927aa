#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/Screen.h"

namespace dusk {

/// A picture that cameras and blits draw into. It takes memory on the device from its first use until it is destroyed.
class RenderTexture final : public Object {
public:
    RenderTexture(int width, int height, int depthBits = 0) : _size(width, height), _depthBits(depthBits) {}

    PixelSize Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    /// 0 for no depth buffer.
    int DepthBits() const { return _depthBits; }

private:
    PixelSize _size;
    int _depthBits;
};

} // namespace dusk
