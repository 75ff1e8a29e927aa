#pragma once

namespace dusk {

class ComponentRegistry;
class YamlNode;

/// Refuses a component that the game lacks, naming the line of the prefab file that writes it. A prefab is checked
/// when it is read, before the scenes that build it, so a misspelt name is told once and where it can be mended.
/// Objects are the file's root, its children, and maps with a `name` or a `use` among the arguments and defaults.
void CheckComponentNames(const YamlNode& object, const ComponentRegistry& registry);

} // namespace dusk
