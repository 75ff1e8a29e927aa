#pragma once

#include "panels/errors/CanvasSaveWarning.h"

#include <string>

namespace dusk {

/// What the notice of a trouble with the save on this device adds to its own text, in the player's language: the file,
/// the cause and what to do for a save that cannot be written; for one that was set aside, what of importance is not
/// among what could be read, and for a player who may have been signed in, that a sign-in brings the account's
/// progress back. Empty when there is nothing to add.
std::string DetailsOf(SaveTrouble trouble);

} // namespace dusk
