#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace dusk {

class GlyphAtlas;

/// Everything that decides what a frame looks like. Two equal plans give the same picture; making one needs no GL.
struct FramePlan {
    /// Quads to draw, and then the `IImageEffect` that reworks all that has been drawn. The last stage has none.
    struct Stage {
        DrawList List;
        Ref<Component> Effect;

        bool operator==(const Stage&) const = default;
    };

    std::vector<Stage> Stages;
    /// 0 when no material is in view.
    std::uint64_t MaterialRevision = 0;
    int GlyphGeneration = 0;

    bool operator==(const FramePlan&) const = default;
};

/// Plans the world as it is now for a screen of that size, adding to the atlas the glyphs it needs.
FramePlan PlanFrame(PixelSize size, GlyphAtlas& glyphs);

enum class EffectFilter { All, OnlyOn };

/// The live image effects of the cameras that draw to the screen, in the order they run.
std::vector<Ref<Component>> FindImageEffects(EffectFilter filter);

} // namespace dusk
