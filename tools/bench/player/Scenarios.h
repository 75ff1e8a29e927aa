#pragma once

#include "engine/data/JsonFwd.h"

#include <functional>
#include <map>
#include <string>

namespace dusk {

class Player;

/// Plays a game that has just been launched, and gives one of the reports.
using Scenario = std::function<Json(Player&)>;

/// By name. "first-visit" needs an empty data folder, and leaves the returning player that the others need.
const std::map<std::string, Scenario>& Scenarios();

} // namespace dusk
