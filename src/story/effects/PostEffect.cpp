/*
 * Has the second camera draw into a texture before the main picture is rendered, then passes that
 * texture and the brightness to the material that draws the final picture. While the effect is
 * off, the picture is copied without the material.
 */
#include "story/effects/PostEffect.h"

#include "engine/data/AssetLoading.h"

namespace dusk {
namespace {

constexpr int DepthBits = 16;

} // namespace

void PostEffect::Start() {
    if (!material) {
        material = std::make_shared<Material>(FindAsset<Shader>("NewUnlitShader"));
    }
}

void PostEffect::OnPreRender() {
    const PixelSize size(sourceCamera->PixelWidth(), sourceCamera->PixelHeight());
    // Rebuilt only at first use or when the source camera's size changes. The outline camera must
    // then be pointed at the new texture.
    if (!renderTexture || renderTexture->Size() != size) {
        renderTexture = std::make_shared<RenderTexture>(size.x, size.y, DepthBits);
        outlineCamera->SetTargetTexture(renderTexture);
    }
    outlineCamera->Render();
}

void PostEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!IsEffectOn()) {
        Blit(source, destination);
        return;
    }
    material->SetTexture("_OutLine", outlineCamera->TargetTexture());
    material->SetFloat("_LuminosityAmount", grayScaleAmout);
    Blit(source, destination, material.Get());
}

} // namespace dusk
