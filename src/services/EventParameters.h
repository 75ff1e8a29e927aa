#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dusk {

using EventValue = std::variant<std::string, int, bool>;

/// The named values of a reported event, in the order they were given.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

} // namespace dusk
