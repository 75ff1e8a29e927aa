/*
 * Moves a figure in and out by tweening its anchored position and the alpha of its images. Animate
 * starts a full entrance, while HideDialog, also run by a signal, slides the figure off and sets a
 * flag. AnimateIfNeed reads that flag to choose between a new entrance and a fade of whatever is
 * not yet opaque. Every movement is measured from one resting position, which has to be stored
 * before the first slide.
 */
#include "story/skins/CharacterAppearAnimation.h"

#include "engine/ui/Image.h"
#include "framework/injection/MonoDI.h"
#include "story/skins/AccessoriesSkin.h"
#include "story/skins/Skin.h"

namespace dusk {
namespace {

constexpr float FullyShown = 0.99f;

void FinishTweens(const Component& target) {
    // Completing first puts the target at its end value; killing alone would leave it halfway.
    target.CompleteTweens();
    target.KillTweens();
}

/// The images of the `Part`s that `figure` shows. An outfit or hairstyle that is not worn keeps its own alpha, and is
/// faded in when it is next worn.
template <class Part>
std::vector<Image*> ImagesOf(const GameObject& figure) {
    std::vector<Image*> images;
    for (const Component* part : figure.GetComponentsInChildren<Part>()) {
        if (auto* image = part->GetObject().FindComponent<Image>()) {
            images.push_back(image);
        }
    }
    return images;
}

} // namespace

void CharacterAppearAnimation::Awake() {
    TryInit();
    MonoDI::Instance->FixDependencies({this});
    _signalBus->Sub(this, &CharacterAppearAnimation::OnHideDialog);
}

void CharacterAppearAnimation::OnDestroy() {
    if (_signalBus) {
        _signalBus->UnSub(this, &CharacterAppearAnimation::OnHideDialog);
    }
}

void CharacterAppearAnimation::Animate(bool ignoreAccessories) {
    _hasSlidOut = false;
    TryInit();
    Transform& rect = GetTransform();
    FinishTweens(rect);
    // With a direction of (1, 0) and an offset of 300, a figure that rests at x = 100 jumps to 400
    // and slides back to 100.
    rect.SetAnchoredPosition(*_startPos + _directionOfAnimation * _powerOffset);
    rect.AnchoredMoveTo(*_startPos, _duration);

    WearAccessory(ignoreAccessories ? std::nullopt : std::optional(SentenceAccessory()));
    for (Image* hair : ImagesOf<HairSkin>(GetObject())) {
        FinishTweens(*hair);
        hair->SetColor(Color::White());
    }
    FadeBodies(0, 1);
}

void CharacterAppearAnimation::AnimateIfNeed() {
    if (_hasSlidOut) {
        Animate(false);
        return;
    }
    WearAccessory(SentenceAccessory());
    for (Image* image : GetObject().GetComponentsInChildren<Image>()) {
        // An image at 0.95 starts again from transparent, while one at 0.995 is left alone.
        if (image->Alpha() < FullyShown) {
            image->KillTweens();
            image->SetColor(Color::TransparentWhite());
            // With a duration of 0.3 s the image waits 0.15 s and fades for 0.15 s, so it is done
            // after the time a slide takes.
            image->FadeTo(1, _duration / 2).SetDelay(_duration / 2);
        }
    }
}

void CharacterAppearAnimation::HideDialog() {
    _hasSlidOut = true;
    FadeBodies(1, 0);
    for (EmotionSkin* emotion : GetObject().GetComponentsInChildren<EmotionSkin>()) {
        emotion->GetObject().SetActive(false);
    }
    // An emotion still on its way would appear on a body that has gone.
    for (Skin* skin : GetObject().GetComponentsInChildren<Skin>()) {
        skin->StopRoutine();
    }

    // The resting position is dereferenced below, so it must exist even if this is the first call
    // on the figure.
    TryInit();
    FinishTweens(GetTransform());
    // The way out ignores the direction of the entrance: from x = 100 and an offset of 300 it ends
    // at -200.
    GetTransform().AnchoredMoveTo(*_startPos - Vec2(_powerOffset, 0), _duration).SetEase(Ease::InQuint);
}

void CharacterAppearAnimation::ResetPosition() {
    TryInit();
    GetTransform().SetAnchoredPosition(*_startPos);
}

void CharacterAppearAnimation::ForceAnimate() {
    for (Image* image : GetObject().GetComponentsInChildren<Image>()) {
        image->KillTweens();
        image->SetColor(Color::White());
    }
}

void CharacterAppearAnimation::TryInit() {
    if (!_startPos) {
        _startPos = GetTransform().AnchoredPosition();
    }
}

int CharacterAppearAnimation::SentenceAccessory() {
    // An entrance may be asked for before Awake has injected the fields, so they are filled here
    // on demand.
    if (!_content) {
        MonoDI::Instance->FixDependencies({this});
    }
    return _content->GetSentence(_data->Save())->AccessoiriesId;
}

void CharacterAppearAnimation::WearAccessory(std::optional<int> id) const {
    for (const auto* accessory : GetObject().GetComponentsInChildren<AccessoriesSkin>(Search::IncludeInactive)) {
        // An empty id equals no number, so it takes off every accessory.
        accessory->GetObject().SetActive(accessory->Id == id);
    }
}

void CharacterAppearAnimation::FadeBodies(float from, float to) const {
    for (Image* body : ImagesOf<Skin>(GetObject())) {
        FinishTweens(*body);
        body->SetColor(Color::White().WithAlpha(from));
        body->FadeTo(to, _duration).SetEase(Ease::OutCirc);
    }
}

} // namespace dusk
