/*
 * Walks a prefab's YAML and looks up each key that starts with a capital letter in the component
 * registry. Two functions call each other: one goes through objects, the other searches plain
 * values for objects hidden inside.
 */
#include "pack/objects/ComponentNames.h"

#include "engine/scene/ComponentType.h"
#include "pack/support/YamlNode.h"

#include <cctype>

namespace dusk {
namespace {

// The cast matters because `isupper` is undefined for negative characters.
bool IsComponent(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

/// Arguments and defaults hold any values; only the objects among them name components.
void CheckValues(const YamlNode& value, const ComponentRegistry& registry) {
    if (value.IsList()) {
        for (const YamlNode& item : value.Items()) {
            CheckValues(item, registry);
        }
    } else if (value.IsMap()) {
        // The object's own entries are checked there, so going on here would treat its components
        // as plain values.
        if (value.Find("name") || value.Find("use")) {
            CheckComponentNames(value, registry);
            return;
        }
        for (const YamlNode& entry : value.Entries()) {
            CheckValues(entry, registry);
        }
    }
}

} // namespace

void CheckComponentNames(const YamlNode& object, const ComponentRegistry& registry) {
    if (!object.IsMap()) {
        return;
    }
    for (const YamlNode& entry : object.Entries()) {
        const std::string& key = entry.Key();
        if (IsComponent(key) && !registry.Contains(key)) {
            entry.Fail("there is no such component");
        }
        // Children can also be written as a placeholder, which has no items to check yet.
        if (key == "children" && entry.IsList()) {
            for (const YamlNode& child : entry.Items()) {
                CheckComponentNames(child, registry);
            }
        } else if (key == "with" || key == "params") {
            CheckValues(entry, registry);
        }
    }
}

} // namespace dusk
