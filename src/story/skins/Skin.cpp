/*
 * Changes the emotion on an outfit by hiding all of them, cancelling what is pending and then
 * showing the wanted one, at once or after a pause. The image last shown is remembered in a
 * static, shared by all outfits, and decides which of the two happens.
 */
#include "story/skins/Skin.h"

#include "framework/timing/WaitRoutineSystem.h"

namespace dusk {
namespace {

constexpr float EmotionDelay = 1.0f;
constexpr float EmotionFade = 0.2f;

} // namespace

void Skin::SetEmotion(const std::string& emotion, bool ignorePrevious) {
    DisableAll();
    // Also before a neutral face, which the last sentence's emotion would otherwise land on.
    StopRoutine();

    // Only an emotion that has really appeared is remembered. If the same one is asked for at 0 s
    // and again at 0.4 s, the first wait is cancelled and the face appears at 1.4 s.
    const Ref<Image> previous = std::exchange(_previousImage, nullptr);
    const Ref<Image> image = GetActiveEmotion(emotion);
    if (!image) {
        return;
    }
    if (!ignorePrevious && image == previous) {
        // StopRoutine may have cut a fade short, so full opacity is restored here.
        image->SetColor(Color::White());
        image->GetObject().SetActive(true);
        _previousImage = image;
        return;
    }
    _routine = WaitRoutineSystem::Instance->WaitRoutine(EmotionDelay, Weak(this, [image] { FadeIn(*image); }));
}

void Skin::FadeIn(Image& emotion) {
    emotion.GetObject().SetActive(true);
    emotion.KillTweens();
    emotion.SetColor(Color::TransparentWhite());
    emotion.FadeTo(1, EmotionFade);
    _previousImage = &emotion;
}

void Skin::DisableAll() {
    for (const Ref<EmotionSkin>& emotion : Emotions()) {
        emotion->GetObject().SetActive(false);
    }
}

Ref<Image> Skin::GetActiveEmotion(const std::string& emotion) {
    for (const Ref<EmotionSkin>& candidate : Emotions()) {
        if (candidate->Id == emotion) {
            return candidate->GetObject().GetComponent<Image>();
        }
    }
    return nullptr;
}

void Skin::StopRoutine() {
    _routine.Stop();
    for (const Ref<EmotionSkin>& emotion : Emotions()) {
        if (const Image* image = emotion->GetObject().FindComponent<Image>()) {
            image->KillTweens();
        }
    }
}

const std::vector<Ref<EmotionSkin>>& Skin::Emotions() {
    if (_emotions.empty()) {
        // Inactive objects are included because DisableAll switches the emotions off.
        const auto found = GetObject().GetComponentsInChildren<EmotionSkin>(Search::IncludeInactive);
        _emotions.assign(found.begin(), found.end());
    }
    return _emotions;
}

} // namespace dusk
