/*
 * Finds component types by their name in data or by the class of a live component. One map owns
 * the types and the other points into it.
 */
#include "engine/scene/ComponentType.h"

#include "engine/core/TypeName.h"
#include "engine/data/AssetSource.h"

#include <cctype>

namespace dusk {

// Only the first letter ignores case: `onClick` fits `OnClick`, but `onclick` does not.
bool IsKeyOfField(std::string_view key, std::string_view field) {
    field.remove_prefix(field.starts_with('_') ? 1 : 0);
    return key.size() == field.size() && std::tolower(key.front()) == std::tolower(field.front()) &&
           key.substr(1) == field.substr(1);
}

void ComponentRegistry::Add(ComponentType type) {
    const std::string name = type.Name;
    const ComponentType& added = _byName.insert_or_assign(name, std::move(type)).first->second;
    // Nodes of a `std::map` stay in place, so the pointer survives later additions.
    _byId[added.Id] = &added;
}

const ComponentType& ComponentRegistry::Named(const std::string& name) const {
    const auto found = _byName.find(name);
    if (found == _byName.end()) {
        throw DataError("there is no component \"" + name + "\"");
    }
    return found->second;
}

const ComponentType& ComponentRegistry::Of(const Component& component) const {
    // `typeid` gives the object's actual class, so a registered base class does not cover a
    // derived one.
    const auto found = _byId.find(typeid(component));
    if (found == _byId.end()) {
        throw std::logic_error(TypeName(typeid(component)) + " is not registered");
    }
    return *found->second;
}

} // namespace dusk
