#pragma once

#include "engine/ui/Image.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

/// Hides its image while the screen goes black, and brings it back with the picture.
class FadeImageEffect final : public Component, public IInject {
public:
    Ref<Image> FadeImage;

    void OnInit() override;

private:
    void OnPressAnswer(OnFadeSignal);

    In<SignalBus> _signalBus;

    BOOST_DESCRIBE_CLASS(FadeImageEffect, (), (), (), (_signalBus))
};

} // namespace dusk
