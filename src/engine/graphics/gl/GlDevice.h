#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/GlProgram.h"
#include "engine/graphics/gl/GlTargets.h"
#include "engine/graphics/gl/PictureTextures.h"
#include "engine/graphics/text/GlyphAtlas.h"

#include <map>

namespace dusk {

/// Carries out draw lists and blits in the current GL context.
class GlDevice final : public IGraphicsDevice {
public:
    GlDevice(PictureTextures& pictures, GlyphAtlas& glyphs);

    GlTargets& Targets() { return _targets; }

    /// For a target in the window this clears the whole window.
    void Clear(const RenderTexture& target, const Color& color);
    /// The list's pictures must have been wanted; those that are not ready are left out.
    void Draw(const DrawList& list, const RenderTexture& target);
    Bitmap Read(const RenderTexture& target);

    bool Supports(const Shader& shader) override { return ProgramOf(shader).IsValid(); }
    void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) override;
    void Render(const Camera& camera, RenderTexture& target) override;

private:
    /// Everything that GL must be told between one draw call and the next.
    struct State {
        /// 0 for plain colour.
        GLuint Texture = 0;
        bool UsesMipmaps = false;
        bool Blends = false;
        const Material* Shading = nullptr;
        Rect Clip;

        bool operator==(const State&) const = default;
    };

    /// Nothing for an item whose picture is not there.
    std::optional<State> StateOf(const DrawItem& item);
    GLuint GlyphTexture();
    void UploadVertices(const std::vector<Vertex>& vertices);
    void DrawRange(const State& state, std::size_t firstVertex, std::size_t count, const RenderTexture& target);
    const GlProgram& ProgramOf(const Shader& shader);
    const GlProgram& ProgramFor(const State& state);
    void SetUniforms(const GlProgram& program, const Material& material);

    PictureTextures& _pictures;
    GlyphAtlas& _glyphs;
    GlTargets _targets;
    const Shader _colorShader{"color", "void main() { fragColor = tint; }"};
    const Shader _textureShader{"texture", "void main() { fragColor = texture(_MainTex, uv) * tint; }"};
    /// By source, so that a shader that is loaded again is not compiled again.
    std::map<std::string, GlProgram> _programs;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::size_t _indexedVertices = 0;
    GlSampler _plainSampler;
    GlSampler _mipmapSampler;
    GlTexture _glyphTexture;
    int _glyphTextureSide = 0;
};

} // namespace dusk
