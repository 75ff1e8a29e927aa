#pragma once

namespace dusk {

class ComponentRegistry;

/// The extras are general tools that the game's own flow does not call; their components act where a scene places them.
void RegisterExtraComponents(ComponentRegistry& registry);

} // namespace dusk
