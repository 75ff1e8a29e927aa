/*
 * Reads an event from one or more texts and adds an action for each. ParseBinding splits a text,
 * and the parts are then resolved against the objects around the component being read. The type
 * "GameObject" stands for an object itself; other types go through the component registry. An
 * operation that is not found gives an empty action, which Read reports as a DataError.
 */
#include "engine/scene/SceneCodecs.h"

#include "engine/core/RunContext.h"
#include "engine/scene/ComponentType.h"

#include <algorithm>

namespace dusk {
namespace {

struct Binding {
    std::string Reference = "*";
    std::string Type;
    std::string Operation;
    Json Argument;
};

Binding ParseBinding(std::string_view text) {
    Binding binding;
    // The argument comes off first, so that a slash or dot in it does not count below. In
    // "../Door.Open(12)" the parenthesis is at 12 of 16 characters, so 16 - 12 - 2 = 2 characters
    // are parsed. The rest splits into "..", "Door" and "Open".
    if (const auto open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        binding.Argument = ParseJson(text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    if (const auto slash = text.rfind('/'); slash != std::string_view::npos) {
        binding.Reference = text.substr(0, slash);
        text.remove_prefix(slash + 1);
    }
    // Searched only after the path is gone, since a path such as ".." has dots of its own.
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) {
        throw DataError("expected [PATH/]Component.Operation, not \"" + std::string(text) + "\"");
    }
    binding.Type = text.substr(0, dot);
    binding.Operation = text.substr(dot + 1);
    return binding;
}

Action BindToObject(const Binding& binding, const ObjectFinder& objects) {
    if (binding.Operation != "SetActive" || !binding.Argument.is_boolean()) {
        return nullptr;
    }
    // Every object fits, so without a path the search ends at once at the component's own object.
    GameObject* object = &objects.Find(binding.Reference, "object", [](const GameObject&) { return true; });
    return Weak(object, [object, active = binding.Argument.get<bool>()] { object->SetActive(active); });
}

Action BindToComponent(const Binding& binding, const ObjectFinder& objects) {
    const ComponentType& type = Service<ComponentRegistry>().Named(binding.Type);
    // Serves as the filter and then fetches the component from the object found. Only the exact
    // class matches, as Bind casts to it.
    const auto componentOf = [&type](const GameObject& object) -> Component* {
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            if (type.Id == typeid(component)) {
                return &component;
            }
        }
        return nullptr;
    };
    Component* component = componentOf(objects.Find(binding.Reference, type.Name, componentOf));
    return type.Bind(*component, binding.Operation, binding.Argument);
}

} // namespace

void JsonCodec<Event>::Read(const Json& json, Event& event, const ReadContext& context) {
    std::vector<std::string> texts;
    // A lone string is read as a list of one.
    FromJson(json.is_string() ? Json::array({json}) : json, texts, context);
    for (const std::string& text : texts) {
        const Binding binding = ParseBinding(text);
        Action action = binding.Type == "GameObject" ? BindToObject(binding, *context.Objects)
                                                     : BindToComponent(binding, *context.Objects);
        if (!action) {
            throw DataError("there is no operation \"" + text + "\"");
        }
        event.Add(std::move(action));
    }
}

} // namespace dusk
