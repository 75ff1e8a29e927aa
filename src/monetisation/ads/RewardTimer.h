#pragma once

#include "engine/scene/Component.h"

namespace dusk {

/// Marks the waiting face of a video button. It has no behaviour.
class RewardTimer final : public Component {};

} // namespace dusk
