#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

/// Shifts the camera toward the speaker's side.
class CameraParallax final : public Component, public IInject {
public:
    /// In world units.
    float PowerDif = 2;
    float Duration = 1;

    /// Makes the place where the camera stands its resting position.
    void UpdateStartPos();

private:
    void Start() override { StartRoutine(SubscribeLater()); }
    Routine SubscribeLater();
    void OnCameraMove(MoveCameraPosition obj);

    In<SignalBus> _signalBus;
    Vec3 _startPos{0};

    BOOST_DESCRIBE_CLASS(CameraParallax, (), (PowerDif, Duration), (), (_signalBus))
};

} // namespace dusk
