#pragma once

#include "engine/scene/Component.h"

namespace dusk {

/// Waits a second when it starts, and does nothing else.
class FirstLoad final : public Component {
private:
    void Start() override { StartRoutine(Pause()); }
    static Routine Pause() { co_await Seconds(1); }

    BOOST_DESCRIBE_CLASS(FirstLoad, (), (), (), ())
};

} // namespace dusk
