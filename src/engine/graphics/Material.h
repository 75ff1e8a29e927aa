#pragma once

#include "engine/core/Geometry.h"
#include "engine/data/Asset.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace dusk {

/// A shader with the values of its uniforms. As a config it is shared by everything that names it.
/// A value that was never set reads as zero, and setting the value it has already is no change to the picture.
class Material {
public:
    Material() = default;
    explicit Material(Asset<dusk::Shader> shader) : Shader(std::move(shader)) {}

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Vec4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vec4 value);
    std::shared_ptr<RenderTexture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);

    /// Grows whenever a value of any material changes.
    static std::uint64_t Revision();

    Asset<dusk::Shader> Shader;

private:
    std::map<std::string, float> Floats;
    std::map<std::string, Vec4> Vectors;
    std::map<std::string, std::shared_ptr<RenderTexture>> _textures;

    BOOST_DESCRIBE_CLASS(Material, (), (Shader), (), (Floats, Vectors))
};

} // namespace dusk
