#pragma once

#include "content/cast/AllActors.h"
#include "content/model/ActorsPointAccumulator.h"

namespace dusk {

/// Shows the largest of an answer's changes in the points banner, the earlier of two equal ones. Only actors who
/// collect points count, and nothing is shown when the one picked keeps theirs secret.
void AnnouncePoints(const ActorsPointAccumulator& changes, const AllActors& roster);

} // namespace dusk
