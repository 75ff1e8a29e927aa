/*
 * Lets game code ask the run's registered service for a vibration lasting some milliseconds.
 */
#pragma once

#include "engine/core/RunContext.h"

namespace dusk {

class IVibration {
public:
    virtual ~IVibration() = default;

    virtual void Vibrate(int milliseconds) = 0;
};

inline IVibration& Vibration() {
    return Service<IVibration>();
}

} // namespace dusk
