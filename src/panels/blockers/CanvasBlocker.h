#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

namespace dusk {

class Image;
class SignalBus;
class WaitRoutineSystem;

/// Covers the screen while a purchase runs (black) or for a set time (white).
class CanvasBlocker final : public Component, public IInject {
public:
    void OnInit() override;
    void ResetState() { Cover(false, false); }

private:
    void OnDestroy() override;
    void OnCanvasBlock(CanvasBlockWaitSignal signal);
    void OnCanvasBlackBlock(CanvasBlackWait signal) { Cover(false, signal.IsBlock); }
    void Cover(bool white, bool black);

    In<SignalBus> _signalBus;
    In<WaitRoutineSystem> _waitRoutineSystem;
    Ref<Image> _white;
    Ref<Image> _black;
    RoutineHandle _timer;

    BOOST_DESCRIBE_CLASS(CanvasBlocker, (), (), (), (_signalBus, _waitRoutineSystem, _white, _black))
};

} // namespace dusk
