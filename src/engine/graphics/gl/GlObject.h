#pragma once

#include "engine/graphics/Screen.h"

#include <GLES3/gl3.h>

#include <utility>

/// Owners of GL names. The context must be current for as long as one holds a name.
namespace dusk {

template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() {
        if (_name != 0) {
            Delete(1, &_name);
        }
    }

    /// Generates the name on first use.
    GLuint Name() {
        if (_name == 0) {
            Generate(1, &_name);
        }
        return _name;
    }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace dusk
