#pragma once

namespace dusk {

class ComponentRegistry;

/// Lets scenes and prefabs name this folder's components.
void RegisterStoryComponents(ComponentRegistry& registry);

} // namespace dusk
