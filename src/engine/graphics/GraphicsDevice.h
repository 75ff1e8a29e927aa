#pragma once

#include "engine/core/Ref.h"

namespace dusk {

class Camera;
class Material;
class RenderTexture;
class Shader;

/// What components may ask of the renderer. They reach it through `Blit`, `Camera::Render` and `Shader::IsSupported`.
class IGraphicsDevice : public Object {
public:
    /// Null in a run that draws nothing.
    static IGraphicsDevice* Current() { return _current.Get(); }

    virtual bool Supports(const Shader& shader) = 0;
    virtual void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) = 0;
    virtual void Render(const Camera& camera, RenderTexture& target) = 0;

protected:
    IGraphicsDevice() { _current = this; }

private:
    static inline Ref<IGraphicsDevice> _current;
};

} // namespace dusk
