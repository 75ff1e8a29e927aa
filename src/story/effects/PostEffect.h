#pragma once

#include "engine/data/Asset.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/Material.h"

namespace dusk {

/// Traces what a second camera sees in glowing outlines over its own camera's picture.
class PostEffect final : public Component, public IImageEffect {
public:
    /// How bright the outlines are.
    float grayScaleAmout = 1;
    Ref<Camera> sourceCamera;
    Ref<Camera> outlineCamera;
    std::shared_ptr<RenderTexture> renderTexture;
    /// The effect is on.
    bool isStart = false;
    Asset<Material> material;

    bool IsEffectOn() const override { return isStart && material; }
    void OnPreRender() override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    void Start() override;
    void OnDisable() override { material = nullptr; }

    BOOST_DESCRIBE_CLASS(PostEffect, (), (grayScaleAmout, sourceCamera, outlineCamera, isStart, material), (), ())
};

} // namespace dusk
