#pragma once

#include "engine/ui/Canvas.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

/// Moves its canvas under the effect camera for as long as the sentence's effects are to cover it.
class SetCanvasToCamera final : public Component, public IInject {
public:
    /// The partial gray scale covers this canvas too.
    bool IsPart = false;

    void OnInit() override { _signal->Sub(this, &SetCanvasToCamera::OnGrayScale); }
    void SetForEffect() const;
    void DisableEffect() const;

private:
    void OnDestroy() override;
    void OnGrayScale(OnGrayScaleEffect obj);

    Get<Canvas> _canvas;
    In<SignalBus> _signal;

    BOOST_DESCRIBE_CLASS(SetCanvasToCamera, (), (IsPart), (), (_canvas, _signal))
};

} // namespace dusk
