#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/GlObject.h"

#include <unordered_map>

namespace dusk {

/// The framebuffers behind render textures, made on first use.
class GlTargets {
public:
    /// Makes `target` stand for the part of the window whose lower left corner is `origin`.
    void MapToWindow(const RenderTexture& target, PixelSize origin);

    /// Directs drawing to the target, and tells where in its framebuffer it begins.
    PixelSize Bind(const RenderTexture& target);
    /// May change the bound framebuffer and texture.
    GLuint TextureOf(const RenderTexture& target) { return SurfaceOf(target).Texture.Name(); }

    /// Frees what belonged to render textures that are gone.
    void FreeOrphans();

private:
    struct Surface {
        Ref<const RenderTexture> Owner;
        bool IsWindow = false;
        PixelSize Origin{0};
        GlFramebuffer Framebuffer;
        GlTexture Texture;
        GlRenderbuffer Depth;
    };

    Surface& SurfaceOf(const RenderTexture& target);

    std::unordered_map<const RenderTexture*, Surface> _surfaces;
};

} // namespace dusk
