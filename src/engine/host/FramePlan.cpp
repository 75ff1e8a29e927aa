/*
 * Turns the live world into stages, each a draw list and the image effect that follows it.
 * PlanOnce places the graphics, then goes through the screen cameras by depth, adding what each
 * camera and its canvases draw and ending a stage at each effect. Drawing adds glyphs to the atlas
 * on the way, so PlanFrame has to plan again when the atlas ran full.
 */
#include "engine/host/FramePlan.h"

#include "engine/core/Log.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/text/GlyphAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"

#include <algorithm>

namespace dusk {
namespace {

std::vector<Camera*> ScreenCameras() {
    std::vector<Camera*> cameras = LiveList<Camera>::All();
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    // Cameras of equal depth keep the order of the live list.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void AddEffectsOf(const Camera& camera, EffectFilter filter, std::vector<Ref<Component>>& effects) {
    if (!Display().SupportsImageEffects) {
        return;
    }
    for (const auto& component : camera.GetObject().Components()) {
        const auto* effect = dynamic_cast<const IImageEffect*>(component.get());
        if (effect && component->IsLive()) {
            Guarded([&] {
                if (filter == EffectFilter::All || effect->IsEffectOn()) {
                    effects.emplace_back(component.get());
                }
            });
        }
    }
}

/// Draws the graphics of the camera's canvases; for no camera, those of the overlays.
void DrawCanvases(const Camera* camera, const std::vector<PlacedGraphic>& graphics, DrawList& list,
                  GlyphAtlas& glyphs) {
    const Vec2 pixelsPerUnit = list.Area().Size / ScreenSize;
    const Affine toPixels = Affine::Scaling(pixelsPerUnit);
    for (const auto& [element, state] : graphics) {
        if (state.Surface->DrawingCamera() == camera) {
            Guarded([&] {
                element->Draw({list, glyphs, toPixels * state.ToScreen, pixelsPerUnit, state.ToScreen.IsTranslation(),
                               state.Area, Rounded(toPixels.BoundsOf(state.Clip)), state.Tint});
            });
        }
    }
}

bool UsesMaterial(const FramePlan::Stage& stage) {
    return stage.Effect ||
           std::ranges::any_of(stage.List.Items(), [](const DrawItem& item) { return item.Fill.Shading != nullptr; });
}

FramePlan PlanOnce(PixelSize size, GlyphAtlas& glyphs) {
    const std::vector<PlacedGraphic> graphics = PlaceVisibleGraphics(size);
    FramePlan plan{.GlyphGeneration = glyphs.Generation()};
    DrawList list(size);
    const auto endStage = [&](Ref<Component> effect) {
        list.RemoveCovered();
        // Leaves an empty list of the same size behind, so the next stage starts afresh and
        // RemoveCovered weighs only items of one stage.
        plan.Stages.push_back({std::exchange(list, DrawList(size)), std::move(effect)});
    };
    for (const Camera* camera : ScreenCameras()) {
        Guarded([&] { camera->Draw(list); });
        DrawCanvases(camera, graphics, list, glyphs);
        std::vector<Ref<Component>> effects;
        AddEffectsOf(*camera, EffectFilter::OnlyOn, effects);
        // A camera's first effect takes in all that was drawn so far, earlier cameras included. A
        // second effect gets a stage with an empty list.
        std::ranges::for_each(effects, endStage);
    }
    DrawCanvases(nullptr, graphics, list, glyphs);
    // Overlays come after every effect and so are not changed by them. This stage is added even
    // when empty, so a plan has at least one stage, which the renderer counts on.
    endStage(nullptr);
    plan.MaterialRevision = std::ranges::any_of(plan.Stages, UsesMaterial) ? Material::Revision() : 0;
    return plan;
}

} // namespace

FramePlan PlanFrame(PixelSize size, GlyphAtlas& glyphs) {
    FramePlan plan = PlanOnce(size, glyphs);
    // Dropping the glyphs of earlier frames may make enough room without growing. The plan must be
    // made again, because its glyph positions belong to the cleared atlas.
    if (glyphs.IsFull()) {
        glyphs.Clear();
        plan = PlanOnce(size, glyphs);
    }
    // A side of 1024 can go to 2048 and then 4096. If that is still too small, the plan is
    // returned with some glyphs left out.
    while (glyphs.IsFull() && glyphs.Grow()) {
        plan = PlanOnce(size, glyphs);
    }
    return plan;
}

std::vector<Ref<Component>> FindImageEffects(EffectFilter filter) {
    std::vector<Ref<Component>> effects;
    for (const Camera* camera : ScreenCameras()) {
        AddEffectsOf(*camera, filter, effects);
    }
    return effects;
}

} // namespace dusk
