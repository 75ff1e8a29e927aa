#pragma once

#include "engine/data/AssetSource.h"

#include <string>

namespace dusk {

/// A fragment shader in GLSL ES 3.00. The file holds its own uniforms and `main`; the engine puts this before it:
///
///     #version 300 es
///     precision highp float;
///     uniform sampler2D _MainTex; // the sprite's picture, or the source of a blit
///     in vec2 uv;                 // (0, 0) at its lower left corner, (1, 1) at its upper right
///     in vec4 tint;               // the sprite's colour; white in a blit
///     out vec4 fragColor;
///
/// All colours are premultiplied. Each further `float`, `vec4` and `sampler2D` uniform takes the material's value of
/// the same name, or zero. A shader is compiled when first needed; one that fails is logged, and draws as if plain.
class Shader {
public:
    static std::string PathOf(const std::string& name) { return "shaders/" + name + ".frag"; }

    explicit Shader(const AssetFile& file) : Shader(file.Name, file.Read()) {}
    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

    /// Whether it compiles on this device. While nothing is drawn there is no reason to doubt it.
    bool IsSupported() const;

private:
    std::string _name;
    std::string _source;
};

} // namespace dusk
