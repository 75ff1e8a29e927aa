/*
 * Turns a shader's fragment source into a GL program, joined with the one vertex shader. The
 * constructor first asks the cache for a saved binary, and compiles and links only when that
 * fails, then stores the result. Either way the active uniforms are read afterwards, with the
 * target size kept apart from those that materials fill.
 */
#include "engine/graphics/gl/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/ProgramCache.h"

#include <array>

namespace dusk {
namespace {

// Positions are in pixels from the lower left corner. In a target 200 wide, x = 50 becomes 50 /
// 200 * 2 - 1 = -0.5.
constexpr const char* VertexSource = R"(#version 300 es
uniform vec2 _TargetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position / _TargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The last directive restarts the line numbers, so that errors in the log count from the top of
// the shader's own source.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 tint;
out vec4 fragColor;
#line 1
)";

using TextBuffer = std::array<char, 1024>;

bool Succeeded(GLuint object, GLenum step, auto getStatus, auto getLog, const std::string& name) {
    GLint status = GL_FALSE;
    getStatus(object, step, &status);
    if (status == GL_FALSE) {
        TextBuffer reason{};
        getLog(object, static_cast<GLsizei>(reason.size()), nullptr, reason.data());
        Log::Error("The shader \"{}\" cannot be used: {}", name, reason.data());
    }
    return status != GL_FALSE;
}

} // namespace

GlProgram::GlProgram(const Shader& shader) : _program(glCreateProgram()) {
    const std::string fragmentSource = FragmentPrelude + shader.Source();
    // The key takes in both stages, so a change to the vertex shader or the prelude leads to
    // another entry.
    const ProgramCache cache(VertexSource + fragmentSource);
    if (cache.Load(_program)) {
        _isValid = true;
    } else if (Attach(GL_VERTEX_SHADER, VertexSource, shader.Name()) &&
               Attach(GL_FRAGMENT_SHADER, fragmentSource, shader.Name()) && Link(shader.Name())) {
        _isValid = true;
        cache.Store(_program);
    }
    if (_isValid) {
        FindUniforms();
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

void GlProgram::Use(PixelSize target) const {
    glUseProgram(_program);
    // This sets a uniform of the program in use, so glUseProgram has to come first.
    glUniform2f(_targetSize, static_cast<float>(target.x), static_cast<float>(target.y));
}

bool GlProgram::Attach(GLenum stage, const std::string& source, const std::string& name) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const bool compiled = Succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name);
    glAttachShader(_program, shader);
    // As the shader is attached, this only marks it: GL frees it along with the program.
    glDeleteShader(shader);
    return compiled;
}

bool GlProgram::Link(const std::string& name) const {
    // The hint counts from the next link on, so it must precede it for the cache to get a binary.
    glProgramParameteri(_program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(_program);
    return Succeeded(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
}

void GlProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), nullptr, &length, &type,
                           name.data());
        Uniform uniform{name.data(), type, glGetUniformLocation(_program, name.data())};
        if (uniform.Name == "_TargetSize") {
            _targetSize = uniform.Location;
        } else if (uniform.Name != "_MainTex") {
            _uniforms.push_back(std::move(uniform));
        }
    }
}

} // namespace dusk
