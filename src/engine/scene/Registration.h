/*
 * Connects names in data to the members of a component class. DescribedComponent expands the
 * class's description at compile time into plain functions on Component&, which a ComponentType
 * carries into the registry. A prefab build creates components and reads their fields through
 * them, and events look up operations the same way. The functions cast to T without a check, so a
 * ComponentType may be used only with objects of its own class.
 */
#pragma once

#include "engine/data/AssetLoading.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneCodecs.h"

/// Turns a component's Boost.Describe list into its `ComponentType`. Only the files that register components need this.
namespace dusk {

/// A field that takes its value from the scene's services rather than from data.
template <class Field>
concept InjectedField =
    requires(Field& field, Component& owner, std::span<Object* const> providers) { field.Inject(owner, providers); };

template <class T>
class DescribedComponent {
public:
    static ComponentType Type() { return {TypeName(typeid(T)), typeid(T), Create, Read, Bind, Inject}; }

private:
    // A class without a description can still be registered; it then has no fields to read or
    // inject and no operations.
    static constexpr bool IsDescribed = boost::describe::has_describe_members<T>::value;

    static std::unique_ptr<Component> Create() { return std::make_unique<T>(); }

    // Compares a JSON key with every described field. Injected fields are passed over, so a key
    // that names one counts as unknown.
    static void Read(Component& component, const Json& fields, const ReadContext& context) {
        ReadFields(fields, context, [&]([[maybe_unused]] const std::string& name, [[maybe_unused]] const Json& value) {
            bool known = false;
            ForEachValue(component, [&]<class Field>(const char* fieldName, Field& field) {
                if constexpr (!InjectedField<Field>) {
                    if (IsKeyOfField(name, fieldName)) {
                        known = true;
                        FromJson(value, field, context);
                    }
                }
            });
            return known;
        });
    }

    static void Inject(Component& component, std::span<Object* const> providers) {
        ForEachValue(component, [&]<class Field>(const char*, Field& field) {
            if constexpr (InjectedField<Field>) {
                field.Inject(component, providers);
            }
        });
    }

    // The result is empty if no method has the name, which the event codec reports as an error.
    static Action Bind(Component& component, const std::string& operation, const Json& argument) {
        Action action;
        if constexpr (IsDescribed) {
            using namespace boost::describe;
            using Operations = describe_members<T, mod_any_access | mod_inherited | mod_function>;
            boost::mp11::mp_for_each<Operations>([&](auto member) {
                if (operation == member.name) {
                    action = BindMethod(static_cast<T*>(&component), member.pointer, argument);
                }
            });
        }
        return action;
    }

    template <class Visitor>
    static void ForEachValue(Component& component, Visitor visit) {
        if constexpr (IsDescribed) {
            ForEachField<T>([&](auto field) { visit(field.name, static_cast<T&>(component).*field.pointer); });
        }
    }

    // Chosen for a method that can be called with the component alone. A binding without
    // parentheses, such as "Door.Open", has the null argument expected here.
    template <std::invocable<T*> Method>
    static Action BindMethod(T* component, Method method, const Json& argument) {
        ExpectJson(argument.is_null(), "no argument", argument);
        return Weak(component, std::bind_front(method, component));
    }

    // Converts the argument once, at binding, and stores it in the action. For a method
    // SetVolume(float) and the text "Sound.SetVolume(0.5)", value becomes 0.5f and each call
    // passes it on. Parameter may be a const reference, so it is stripped to a type that can be
    // stored.
    template <class Result, class Owner, class Parameter>
    static Action BindMethod(T* component, Result (Owner::*method)(Parameter), const Json& argument) {
        ExpectJson(!argument.is_null(), "an argument", argument);
        std::remove_cvref_t<Parameter> value{};
        FromJson(argument, value);
        return Weak(component, std::bind_front(method, component, value));
    }
};

template <class... Components>
void Register(ComponentRegistry& registry) {
    (registry.Add(DescribedComponent<Components>::Type()), ...);
}

} // namespace dusk
