#pragma once

#include <boost/describe/enum.hpp>

namespace dusk {

/// The speaker's side of the screen.
enum class ActorPosition { Left = 0, Right = 1, Center = 2 };
BOOST_DESCRIBE_ENUM(ActorPosition, Left, Right, Center)

} // namespace dusk
