/*
 * Keeps one surface for each render texture, found by its address: either a part of the window or
 * a framebuffer of its own, which SurfaceOf builds when the target is first used. A target meant
 * for the window has to be mapped before that, or it gets its own framebuffer.
 */
#include "engine/graphics/gl/GlTargets.h"

namespace dusk {
namespace {

constexpr int ShortDepthBits = 16;

} // namespace

void GlTargets::MapToWindow(const RenderTexture& target, PixelSize origin) {
    _surfaces[&target] = {&target, true, origin};
}

PixelSize GlTargets::Bind(const RenderTexture& target) {
    Surface& surface = SurfaceOf(target);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.IsWindow ? 0 : surface.Framebuffer.Name());
    glViewport(surface.Origin.x, surface.Origin.y, target.Width(), target.Height());
    return surface.Origin;
}

void GlTargets::FreeOrphans() {
    std::erase_if(_surfaces, [](const auto& surface) { return !surface.second.Owner; });
}

GlTargets::Surface& GlTargets::SurfaceOf(const RenderTexture& target) {
    Surface& surface = _surfaces[&target];
    // A set owner marks a finished surface. An entry whose owner is gone may lie at an address
    // that a new texture has taken over, so it is built afresh.
    if (surface.Owner) {
        return surface;
    }
    // Move assignment swaps GL names, so those of a former owner are deleted with the temporary.
    surface = {.Owner = &target};
    glBindTexture(GL_TEXTURE_2D, surface.Texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, target.Width(), target.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.Texture.Name(), 0);
    if (target.DepthBits() > 0) {
        const GLenum format = target.DepthBits() > ShortDepthBits ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        glBindRenderbuffer(GL_RENDERBUFFER, surface.Depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, format, target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.Depth.Name());
    }
    return surface;
}

} // namespace dusk
