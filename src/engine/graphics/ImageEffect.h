#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"

namespace dusk {

/// For a component on a camera's object that reworks the camera's picture. Several run in the order of the components.
/// The hooks run only for frames that are drawn, so what changes the effect's look must go through a `Material`.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;

    /// An effect that is off costs nothing: the camera draws straight to the screen. Asked every frame.
    virtual bool IsEffectOn() const { return true; }
    /// Before the camera draws, whether or not the effect is on.
    virtual void OnPreRender() {}
    /// Fills `destination` with `Blit`.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

/// Replaces `destination` with `source`, through the material's shader if there is one.
void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);

} // namespace dusk
