#pragma once

namespace dusk {

class ComponentRegistry;

/// Lets scenes and prefabs name this folder's components.
void RegisterPlayerDataComponents(ComponentRegistry& registry);

} // namespace dusk
