/*
 * Passes a blit on to the current graphics device, and leaves the destination untouched when there
 * is none.
 */
#include "engine/graphics/ImageEffect.h"

#include "engine/graphics/GraphicsDevice.h"

namespace dusk {

void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    if (IGraphicsDevice* device = IGraphicsDevice::Current()) {
        device->Blit(source, destination, material);
    }
}

} // namespace dusk
