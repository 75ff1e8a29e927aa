#pragma once

#include "engine/core/Action.h"
#include "engine/data/JsonFwd.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace dusk {

struct ReadContext;

/// What data and injection can do with one class of component.
struct ComponentType {
    std::string Name;
    std::type_index Id;
    std::unique_ptr<Component> (*Create)();
    void (*Read)(Component&, const Json& fields, const ReadContext&);
    /// An action that calls the operation of that name while the component lives; empty when there is none.
    Action (*Bind)(Component&, const std::string& operation, const Json& argument);
    /// Has each injected field take its value.
    void (*Inject)(Component&, std::span<Object* const> providers);
};

/// Data writes a component's field in camel case: `root` for `_root`, `onClick` for `OnClick`.
bool IsKeyOfField(std::string_view key, std::string_view field);

/// The component classes by name. Both lookups throw for a class that was not added.
class ComponentRegistry {
public:
    void Add(ComponentType type);
    bool Contains(const std::string& name) const { return _byName.contains(name); }
    const ComponentType& Named(const std::string& name) const;
    const ComponentType& Of(const Component& component) const;

private:
    std::map<std::string, ComponentType> _byName;
    std::map<std::type_index, const ComponentType*> _byId;
};

} // namespace dusk
