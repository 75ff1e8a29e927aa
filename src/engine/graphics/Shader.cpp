/*
 * Asks the current device about a shader, and answers yes without one.
 */
#include "engine/graphics/Shader.h"

#include "engine/graphics/GraphicsDevice.h"

namespace dusk {

bool Shader::IsSupported() const {
    IGraphicsDevice* device = IGraphicsDevice::Current();
    return !device || device->Supports(*this);
}

} // namespace dusk
