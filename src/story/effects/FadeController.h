#pragma once

#include "engine/core/RunContext.h"
#include "engine/ui/Image.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

/// Takes the screen to black and back between two sentences.
class FadeController final : public Component, public IInject {
public:
    /// The `FadeDuration` of the controller that started last, and 0 before any has. It paces the whole transition.
    static inline RunWide<float> Fade;
    static float HalfFade() { return *Fade / 2; }

    Ref<Image> FadeImage;
    /// There and back.
    float FadeDuration = 1;

    void OnInit() override { _signalBus->Sub(this, &FadeController::OnPressAnswer); }
    void OnStart() override { *Fade = FadeDuration; }

private:
    void OnDestroy() override { _lastSequence.Kill(); }
    void OnPressAnswer(OnFadeSignal);

    In<SignalBus> _signalBus;
    Sequence _lastSequence;

    BOOST_DESCRIBE_CLASS(FadeController, (), (FadeImage, FadeDuration), (), (_signalBus))
};

} // namespace dusk
