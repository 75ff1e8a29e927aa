#pragma once

#include "engine/scene/Component.h"

namespace dusk {

/// Marks an object for analytics. It takes no injection and does nothing.
class SceneBasedAnalytics final : public Component {};

} // namespace dusk
