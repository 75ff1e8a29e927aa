#pragma once

#include "content/model/SceneDialog.h"

namespace dusk {

/// Which of the scene's routing entries the player's points lead to, as a position in its list. Characters within a
/// hundredth of the top score are drawn by lot. Throws `DataError` when no candidate is among the player's entries.
std::size_t RouteByPoints(const SceneDialog& scene, const ActorsPointAccumulator& playerPoints);

} // namespace dusk
