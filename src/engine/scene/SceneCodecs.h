#pragma once

#include "engine/core/TypeName.h"
#include "engine/data/RecordJson.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectFinder.h"

/// The field types that only a scene or prefab can fill.
namespace dusk {

/// A reference as `ObjectFinder` reads it; null or "" leaves the handle empty.
template <class T>
struct JsonCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& handle, const ReadContext& context) {
        std::string reference;
        FromJson(json, reference, context);
        if (reference.empty()) {
            return;
        }
        if (!context.Objects) {
            throw DataError("only a scene or prefab can refer to an object");
        }
        if constexpr (std::same_as<T, GameObject>) {
            handle = &context.Objects->Find(reference, "object", [](const GameObject&) { return true; });
        } else {
            static const std::string wanted = TypeName(typeid(T));
            const auto hasOne = [](const GameObject& object) { return object.FindComponent<T>() != nullptr; };
            handle = context.Objects->Find(reference, wanted, hasOne).template FindComponent<T>();
        }
    }
};

template <>
struct JsonCodec<Event> {
    static void Read(const Json& json, Event& event, const ReadContext& context);
};

} // namespace dusk
