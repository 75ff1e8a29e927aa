#pragma once

#include "engine/graphics/gl/GlObject.h"

#include <string>
#include <vector>

namespace dusk {

class Shader;

/// A fragment shader linked with the engine's one vertex shader.
class GlProgram {
public:
    enum Attribute : GLuint { Position, Uv, Tint };

    struct Uniform {
        std::string Name;
        GLenum Type;
        GLint Location;
    };

    /// A shader that does not compile is logged, and gives a program that is not `IsValid`.
    explicit GlProgram(const Shader& shader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool IsValid() const { return _isValid; }
    /// Those that a material fills.
    const std::vector<Uniform>& MaterialUniforms() const { return _uniforms; }

    /// Selects the program for drawing into a target of that size.
    void Use(PixelSize target) const;

private:
    bool Attach(GLenum stage, const std::string& source, const std::string& name) const;
    bool Link(const std::string& name) const;
    void FindUniforms();

    GLuint _program;
    bool _isValid = false;
    GLint _targetSize = -1;
    std::vector<Uniform> _uniforms;
};

} // namespace dusk
