/*
 * Carries out draw lists with GL. Draw uploads all vertices at once, merges neighbouring items of
 * equal state into batches, and hands each to DrawRange, which sets up program, target, textures
 * and scissor before it draws. Blit takes the same path with a single quad, and Render builds a
 * camera's list first. One vertex array and its two buffers are bound in the constructor, and the
 * later uploads and draws rely on that binding.
 */
#include "engine/graphics/gl/GlDevice.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"

namespace dusk {
namespace {

// Corners come as lower left, lower right, upper left, upper right, so the two triangles share the
// diagonal from 1 to 2.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 2, 1, 3};

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Turns a vertex count into an index count, 8 vertices into 12 indices. It serves for start
// positions too, since each item starts on a whole quad.
std::size_t IndexCount(std::size_t vertices) {
    return vertices / DrawList::VerticesPerQuad * QuadIndices.size();
}

void DescribeAttribute(GlProgram::Attribute attribute, GLint length, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, length, type, type != GL_FLOAT, sizeof(Vertex), ByteOffset(offset));
}

void SetUpSampler(GLuint sampler, GLint minifyingFilter) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Unit 0 stays the active one, so that making or filling a texture never disturbs those of a material.
void BindTexture(GLuint unit, GLuint texture, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, sampler);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace

GlDevice::GlDevice(PictureTextures& pictures, GlyphAtlas& glyphs) : _pictures(pictures), _glyphs(glyphs) {
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    DescribeAttribute(GlProgram::Position, 2, GL_FLOAT, offsetof(Vertex, X));
    DescribeAttribute(GlProgram::Uv, 2, GL_FLOAT, offsetof(Vertex, U));
    DescribeAttribute(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    SetUpSampler(_plainSampler.Name(), GL_LINEAR);
    SetUpSampler(_mipmapSampler.Name(), GL_LINEAR_MIPMAP_LINEAR);
    // The source factor is one because colours are already multiplied by their alpha; using alpha
    // here would darken them twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlDevice::Clear(const RenderTexture& target, const Color& color) {
    _targets.Bind(target);
    // The scissor also limits glClear, and DrawRange leaves it on with the clip of its last batch.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list, const RenderTexture& target) {
    UploadVertices(list.Vertices());
    // An empty state stands for items that cannot be drawn, and for the time before the first
    // item.
    std::optional<State> batch;
    std::size_t first = 0;
    // Moves first on even when there is no batch, so the vertices of undrawable items are skipped.
    // Given two items alike with vertices 0 to 7 and a different one with 8 to 11, the third item
    // triggers a draw of 0 to 8, and the call after the loop draws 8 to 12.
    const auto drawBatchUpTo = [&](std::size_t end) {
        if (batch) {
            DrawRange(*batch, first, end - first, target);
        }
        first = end;
    };
    for (const DrawItem& item : list.Items()) {
        if (const std::optional<State> state = StateOf(item); state != batch) {
            drawBatchUpTo(item.FirstVertex);
            batch = state;
        }
    }
    drawBatchUpTo(list.Vertices().size());
}

Bitmap GlDevice::Read(const RenderTexture& target) {
    const PixelSize origin = _targets.Bind(target);
    Bitmap bitmap(target.Size());
    // GL returns the bottom row first, as Bitmap keeps it. Pixels of four bytes also fit GL's
    // default row alignment, so no padding comes between rows.
    glReadPixels(origin.x, origin.y, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}

void GlDevice::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    DrawList quad(destination.Size());
    quad.Begin({.Clip = quad.Area()});
    quad.AddQuad({}, quad.Area(), WholeTexture, Color::White());
    // This replaces the vertices of any earlier list, so a blit cannot come between the upload and
    // the batches of Draw.
    UploadVertices(quad.Vertices());
    DrawRange({.Texture = _targets.TextureOf(source), .Shading = material, .Clip = quad.Area()}, 0,
              quad.Vertices().size(), destination);
}

void GlDevice::Render(const Camera& camera, RenderTexture& target) {
    DrawList list(target.Size());
    camera.Draw(list);
    // Comes before Want, so that pictures hidden behind an opaque item are not asked for.
    list.RemoveCovered();
    _pictures.Want(list);
    if (!_pictures.AreReady()) {
        _pictures.Finish();
    }
    // The camera's background may be translucent or missing from the list, so the old contents
    // have to go first.
    Clear(target, {0, 0, 0, 0});
    Draw(list, target);
}

std::optional<GlDevice::State> GlDevice::StateOf(const DrawItem& item) {
    // The material is borrowed from the item, so a state must not outlive its draw list. The clip
    // is rounded because the scissor takes whole pixels.
    State state{.Blends = !item.IsOpaque, .Shading = item.Fill.Shading.get(), .Clip = Rounded(item.Fill.Clip)};
    if (item.Fill.Sprite) {
        const PictureTextures::Texture texture = _pictures.Find(item.Fill);
        // Without a texture the item is passed over for this draw, rather than filled with its
        // plain colour.
        if (texture.Name == 0) {
            return std::nullopt;
        }
        state.Texture = texture.Name;
        state.UsesMipmaps = texture.IsMinified;
    } else if (item.Fill.UsesGlyphs) {
        state.Texture = GlyphTexture();
    }
    return state;
}

GLuint GlDevice::GlyphTexture() {
    const int side = _glyphs.Side();
    // Taking the rows hands them over, so they must be uploaded in this same call. The range
    // excludes endRow, and is empty when nothing changed.
    const auto [firstRow, endRow] = _glyphs.TakeChangedRows();
    glBindTexture(GL_TEXTURE_2D, _glyphTexture.Name());
    // A new side needs new storage, whose contents are undefined until the rows below are
    // uploaded.
    if (std::exchange(_glyphTextureSide, side) != side) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Coverage in every channel is premultiplied white, so text needs no shader of its own.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (endRow > firstRow) {
        // Uploads full rows, so the source begins at firstRow times side: row 3 of an atlas 512
        // wide starts at byte 1536.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, side, endRow - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                        &_glyphs.Pixels()[static_cast<std::size_t>(firstRow) * side]);
    }
    return _glyphTexture.Name();
}

void GlDevice::UploadVertices(const std::vector<Vertex>& vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // The indices follow one pattern whatever the quads show, so they are rebuilt only when a list
    // outgrows them.
    if (vertices.size() <= _indexedVertices) {
        return;
    }
    // Room for twice as many keeps a slowly growing list from rebuilding each time. A list of 100
    // vertices gets indices for 200, which is 50 quads or 300 indices.
    _indexedVertices = 2 * vertices.size();
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < _indexedVertices; first += DrawList::VerticesPerQuad) {
        for (const GLuint corner : QuadIndices) {
            indices.push_back(first + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void GlDevice::DrawRange(const State& state, std::size_t firstVertex, std::size_t count, const RenderTexture& target) {
    const GlProgram& program = ProgramFor(state);
    // The program has to be in use before SetUniforms, as glUniform calls act on the current
    // program.
    program.Use(target.Size());
    if (state.Shading) {
        SetUniforms(program, *state.Shading);
    }
    // The clip counts from the target's own corner, while the scissor counts from the
    // framebuffer's, so the position given by Bind is added.
    const PixelSize corner = _targets.Bind(target) + PixelSize(state.Clip.Min);
    BindTexture(0, state.Texture, state.UsesMipmaps ? _mipmapSampler.Name() : _plainSampler.Name());

    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, static_cast<GLsizei>(state.Clip.Size.x), static_cast<GLsizei>(state.Clip.Size.y));
    state.Blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(IndexCount(count)), GL_UNSIGNED_INT,
                   ByteOffset(IndexCount(firstVertex) * sizeof(GLuint)));
}

const GlProgram& GlDevice::ProgramOf(const Shader& shader) {
    // Programs are kept by source text, so shaders with the same source share one, and it is built
    // only when that text is new.
    return _programs.try_emplace(shader.Source(), shader).first->second;
}

const GlProgram& GlDevice::ProgramFor(const State& state) {
    // A material without a shader, or with one the device does not support, falls through to the
    // built-in shaders.
    if (state.Shading && state.Shading->Shader && Supports(*state.Shading->Shader)) {
        return ProgramOf(*state.Shading->Shader);
    }
    return ProgramOf(state.Texture == 0 ? _colorShader : _textureShader);
}

void GlDevice::SetUniforms(const GlProgram& program, const Material& material) {
    // Counted up before each use, so material textures start at unit 1 and leave unit 0 to the
    // main texture that DrawRange binds.
    GLuint unit = 0;
    for (const auto& [name, type, location] : program.MaterialUniforms()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.GetFloat(name));
        } else if (type == GL_FLOAT_VEC4) {
            const Vec4 value = material.GetVector(name);
            glUniform4f(location, value.x, value.y, value.z, value.w);
        } else if (type == GL_SAMPLER_2D) {
            const auto texture = material.GetTexture(name);
            BindTexture(++unit, texture ? _targets.TextureOf(*texture) : 0, _plainSampler.Name());
            glUniform1i(location, static_cast<GLint>(unit));
        }
    }
}

} // namespace dusk
