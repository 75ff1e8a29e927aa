/*
 * Hands the story components to the registry it is given, in one batch per area of the story. The
 * function keeps no state of its own, so whatever it adds lives in the caller's registry. A
 * component takes part through two entries that must go together: the include that declares its
 * type and its name in one of the batches.
 */
#include "story/StoryComponents.h"

#include "content/model/ContentGraph.h"
#include "engine/scene/Registration.h"
#include "story/admin/AdminPanel.h"
#include "story/admin/DebugButton.h"
#include "story/dialog/DialogBackgroundHandler.h"
#include "story/dialog/DialogController.h"
#include "story/dialog/DialogView.h"
#include "story/dialog/DisplaySequence.h"
#include "story/dialog/SentenceFollowUps.h"
#include "story/dialog/StoryAudio.h"
#include "story/effects/AnimationFadeImage.h"
#include "story/effects/CameraParallax.h"
#include "story/effects/CameraPostProssesBuildIn.h"
#include "story/effects/FadeController.h"
#include "story/effects/FadeImageEffect.h"
#include "story/effects/FishEyeModifier.h"
#include "story/effects/HapticSystem.h"
#include "story/effects/PostEffect.h"
#include "story/effects/PropertyRendererAnimationFloat.h"
#include "story/effects/SetCanvasToCamera.h"
#include "story/ending/EndOfChapter.h"
#include "story/routing/LoadingBar.h"
#include "story/routing/SceneTransition.h"
#include "story/skins/AccessoriesSkin.h"
#include "story/skins/ChapterSkinHandler.h"
#include "story/skins/CharacterAppearAnimation.h"
#include "story/skins/Skin.h"
#include "story/startup/FirstLoad.h"
#include "story/startup/FirstScene.h"
#include "story/startup/MenuStorySelector.h"
#include "story/views/DialogActorView.h"
#include "story/views/DialogAnswerView.h"
#include "story/views/DialogButtonView.h"
#include "story/views/DialogButtonViewPaid.h"
#include "story/views/DialogSentenceView.h"
#include "story/wardrobe/CharacterCosmeticsView.h"

namespace dusk {

// The batches follow the include folders, which makes a forgotten component easy to spot: compare
// a folder's includes with its batch. `ContentGraph.h` is the exception, since nothing is
// registered from it.
void RegisterStoryComponents(ComponentRegistry& registry) {
    Register<AdminPanel, DebugButton>(registry);
    Register<DialogController, DialogView, DialogBackgroundHandler, DisplaySequence, SentenceFollowUps, StoryAudio>(
        registry);
    Register<AnimationFadeImage, CameraParallax, CameraPostProssesBuildIn, FadeController, FadeImageEffect,
             FishEyeModifier, HapticSystem, PostEffect, PropertyRendererAnimationFloat, SetCanvasToCamera>(registry);
    // `HairSkin` and `EmotionSkin` have no include under their own names; their declarations
    // arrive through the other headers, so removing a skin include can break this line.
    Register<AccessoriesSkin, ChapterSkinHandler, CharacterAppearAnimation, Skin, HairSkin, EmotionSkin>(registry);
    Register<DialogActorView, DialogAnswerView, DialogButtonView, DialogButtonViewPaid, DialogSentenceView>(registry);
    // Two folders share this batch, wardrobe and ending, with one component each.
    Register<CharacterCosmeticsView, EndOfChapter>(registry);
    Register<FirstLoad, FirstScene, MenuStorySelector>(registry);
    Register<LoadingBar, SceneTransition>(registry);
}

} // namespace dusk
