/*
 * Fades three faces in and out, each in its own endless routine, and starts the story of a picked
 * graph.
 */
#include "story/startup/MenuStorySelector.h"

#include "story/routing/SceneTransition.h"

namespace dusk {

namespace {

constexpr float SecondsBetweenFaces = 2;
constexpr float FadeInSeconds = 0.3f;
constexpr float FadeOutSeconds = 0.8f;

void Hide(Image& face) {
    face.KillTweens();
    face.SetColor(Color::TransparentWhite());
}

} // namespace

void MenuStorySelector::LoadAccordingToGraph(const Asset<ContentGraph>& graph) {
    SceneTransition::LoadStory(graph);
}

void MenuStorySelector::Show() {
    _view->SetActive(true);
    float delay = 0;
    // The delays are 0, 2 and 4 seconds, so with T1 at 1 the first fade-ins begin after about 1, 3
    // and 5 seconds.
    for (const Ref<Image>& face : {Face1, Face2, Face3}) {
        StartRoutine(AnimateGuy(face, delay));
        delay += SecondsBetweenFaces;
    }
}

Routine MenuStorySelector::AnimateGuy(Ref<Image> image, float startDelay) const {
    Hide(*image);
    co_await Seconds(startDelay);
    for (;;) {
        Hide(*image);
        co_await Seconds(T1);
        image->KillTweens();
        image->FadeTo(1, FadeInSeconds);
        co_await Seconds(T2);
        image->KillTweens();
        image->FadeTo(0, FadeOutSeconds);
        // A T3 below the 0.8 seconds of the fade-out cuts it short, because the loop hides the
        // face at once.
        co_await Seconds(T3);
    }
}

} // namespace dusk
