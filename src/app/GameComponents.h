#pragma once

namespace dusk {

class ComponentRegistry;

/// Lets scenes and prefabs name every component outside the engine.
void RegisterGameComponents(ComponentRegistry& registry);

} // namespace dusk
