#pragma once

#include "content/ContentContainer.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataHandler.h"

#include <optional>

namespace dusk {

/// Slides and fades the figure on its object in and out, and puts on the accessory of the current sentence.
class CharacterAppearAnimation final : public Component, public IInject {
public:
    /// With `ignoreAccessories` none is worn.
    void Animate(bool ignoreAccessories);
    /// For a speaker who goes on: fades in what is not fully shown, and moves only a figure that has slid out.
    void AnimateIfNeed();
    void HideDialog();
    void ResetPosition();
    /// Makes every image opaque at once.
    void ForceAnimate();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnHideDialog(OnHideDialogSignal) { HideDialog(); }

    /// The first call takes the place where the object stands as its resting position.
    void TryInit();
    int SentenceAccessory();
    void WearAccessory(std::optional<int> id) const;
    /// Fades the bodies of all outfits, since any of them may be the next one shown.
    void FadeBodies(float from, float to) const;

    In<DataHandler> _data;
    In<ContentContainer> _content;
    In<SignalBus> _signalBus;
    /// The side that the figure comes from.
    Vec2 _directionOfAnimation{0};
    float _powerOffset = 300;
    float _duration = 0.3f;
    std::optional<Vec2> _startPos;
    bool _hasSlidOut = false;

    BOOST_DESCRIBE_CLASS(CharacterAppearAnimation, (), (), (),
                         (_data, _content, _signalBus, _directionOfAnimation, _powerOffset, _duration))
};

} // namespace dusk
