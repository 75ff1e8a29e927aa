/*
 * Enters the engine's own component types, for sound, drawing, interface and layout, into the
 * registry it is given. `Engine` calls it while it builds its services, before the world and the
 * scene manager exist.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // A new engine component must join one of these lists to be registered here.
    Register<AudioSource, Camera, SpriteRenderer>(registry);
    Register<Canvas, CanvasGroup, Image, Label, Button, Mask, ScrollView, ParticleEffect>(registry);
    Register<HorizontalLayout, VerticalLayout, LayoutItem>(registry);
}

} // namespace dusk
