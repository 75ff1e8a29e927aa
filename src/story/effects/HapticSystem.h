#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

class HapticHandler {
public:
    /// A short vibration, if the player has switched haptics on.
    static void SmallHaptic();
};

/// Answers every press with a short vibration, after the story has handled it.
class HapticSystem final : public Component, public IInject {
public:
    void OnStart() override { _signalBus->Sub(this, &HapticSystem::OnPress); }

private:
    void OnPress(const OnPressAnswerSignal&) { HapticHandler::SmallHaptic(); }

    In<SignalBus> _signalBus;

    BOOST_DESCRIBE_CLASS(HapticSystem, (), (), (), (_signalBus))
};

} // namespace dusk
