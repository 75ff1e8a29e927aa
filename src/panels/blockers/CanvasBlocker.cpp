/*
 * Answers two signals with a white cover, a black one or none; `Cover` sets both images together,
 * so one replaces the other.
 */
#include "panels/blockers/CanvasBlocker.h"

#include "engine/ui/Image.h"
#include "framework/signals/SignalBus.h"
#include "framework/timing/WaitRoutineSystem.h"

namespace dusk {

void CanvasBlocker::OnInit() {
    _signalBus->Sub(this, &CanvasBlocker::OnCanvasBlock);
    _signalBus->Sub(this, &CanvasBlocker::OnCanvasBlackBlock);
    ResetState();
}

void CanvasBlocker::OnDestroy() {
    if (_signalBus) {
        _signalBus->UnSub(this, &CanvasBlocker::OnCanvasBlock);
        _signalBus->UnSub(this, &CanvasBlocker::OnCanvasBlackBlock);
    }
}

void CanvasBlocker::OnCanvasBlock(CanvasBlockWaitSignal signal) {
    // An earlier timer would otherwise end the new block: 3 seconds into a 4-second wait, a new
    // 5-second one would be uncovered after 1.
    _timer.Stop();
    Cover(true, false);
    _timer = _waitRoutineSystem->WaitRoutine(signal.AmountToWait,
                                             Weak(this, [this] { _white->GetObject().SetActive(false); }));
}

void CanvasBlocker::Cover(bool white, bool black) {
    _white->GetObject().SetActive(white);
    _black->GetObject().SetActive(black);
}

} // namespace dusk
