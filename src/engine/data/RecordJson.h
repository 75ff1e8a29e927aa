#pragma once

#include "engine/core/Color.h"
#include "engine/data/AssetSource.h"
#include "engine/data/JsonFwd.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Records to and from JSON, driven by their Boost.Describe lists: one object a record, fields in the order listed,
/// enumerations as numbers (their names are read too). A field that the text lacks, or holds as null, keeps its
/// value; a value of the wrong kind throws `DataError`. Specialise `JsonCodec` for a type that is not covered.
namespace dusk {

class ObjectFinder;

struct ReadContext {
    /// Where asset names are looked up before the resources.
    std::shared_ptr<AssetSource> Source;
    /// Resolves references to scene objects; set while a scene or prefab is built.
    const ObjectFinder* Objects = nullptr;
    /// The packer's mode: an unknown field or a missing asset is an error.
    bool Strict = false;
};

template <class T>
struct JsonCodec;

template <class T>
void FromJson(const Json& json, T& value, const ReadContext& context = {}) {
    JsonCodec<T>::Read(json, value, context);
}

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Throws `DataError` for text that is not JSON. A number beyond a double's range reads as the largest double of its
/// sign.
Json ParseJson(std::string_view text);
/// Without white space; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);

template <class T>
T ParseRecord(std::string_view text, const ReadContext& context = {}) {
    T record{};
    FromJson(ParseJson(text), record, context);
    return record;
}

template <class T>
std::string ToJsonText(const T& record) {
    return DumpJson(ToJson(record));
}

/// Throws `DataError`, saying what was expected and what was found, unless `holds`.
void ExpectJson(bool holds, std::string_view expected, const Json& found);

/// Calls `visit` with the descriptor (`name`, `pointer`) of each field of `T` and of its described bases.
template <class T, class Visitor>
void ForEachField(Visitor&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(std::forward<Visitor>(visit));
}

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Reads the members of an object through `readField`, which tells whether it knows the name.
void ReadFields(const Json& json, const ReadContext& context,
                const std::function<bool(const std::string&, const Json&)>& readField);

/// Reads the value into the record's field of that name. False when the record has none.
template <Record T>
bool ReadField(const std::string& name, const Json& value, T& record, const ReadContext& context) {
    bool known = false;
    ForEachField<T>([&](auto field) {
        if (!known && name == field.name) {
            known = true;
            FromJson(value, record.*field.pointer, context);
        }
    });
    return known;
}

/// Every field of the record, by its name.
template <Record T>
Json WriteFields(const T& record) {
    Json json = Json::object();
    ForEachField<T>([&](auto field) { json[field.name] = ToJson(record.*field.pointer); });
    return json;
}

template <Record T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& record, const ReadContext& context) {
        ReadFields(json, context,
                   [&](const std::string& name, const Json& value) { return ReadField(name, value, record, context); });
    }

    static Json Write(const T& record) { return WriteFields(record); }
};

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        if (json.is_null()) {
            return;
        }
        if constexpr (std::same_as<T, bool>) {
            ExpectJson(json.is_boolean(), "true or false", json);
        } else if constexpr (std::integral<T>) {
            ExpectJson(json.is_number_unsigned()
                           ? std::in_range<T>(json.get<std::uint64_t>())
                           : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
                       "a whole number in range", json);
        } else if constexpr (std::floating_point<T>) {
            ExpectJson(json.is_number(), "a number", json);
        } else {
            ExpectJson(json.is_string(), "a text", json);
        }
        json.get_to(value);
    }
    static Json Write(const T& value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (json.is_string()) {
                const char* name = json.get_ref<const std::string&>().c_str();
                ExpectJson(boost::describe::enum_from_string(name, value), "one of the known names", json);
                return;
            }
        }
        auto number = static_cast<int>(value);
        FromJson(json, number, context);
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, const ReadContext& context) {
        if (json.is_null()) {
            return;
        }
        ExpectJson(json.is_array(), "a list", json);
        list.clear();
        list.reserve(json.size());
        for (const Json& element : json) {
            FromJson(element, list.emplace_back(), context);
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& element : list) {
            json.push_back(ToJson(element));
        }
        return json;
    }
};

template <class T, class Order>
struct JsonCodec<std::map<std::string, T, Order>> {
    static void Read(const Json& json, std::map<std::string, T, Order>& map, const ReadContext& context) {
        ReadFields(json, context, [&](const std::string& key, const Json& value) {
            FromJson(value, map[key], context);
            return true;
        });
    }
    static Json Write(const std::map<std::string, T, Order>& map) {
        Json json = Json::object();
        for (const auto& [key, value] : map) {
            // The keys are distinct already, so the ordered object need not search for each.
            json.get_ref<Json::object_t&>().emplace_back(key, ToJson(value));
        }
        return json;
    }
};

/// Optional values and owning pointers: null stands for none.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const Json& json, Holder& holder, const ReadContext& context) {
        if (json.is_null()) {
            holder.reset();
        } else if constexpr (std::same_as<Holder, std::optional<T>>) {
            FromJson(json, holder.emplace(), context);
        } else {
            holder = std::make_unique<T>();
            FromJson(json, *holder, context);
        }
    }
    static Json Write(const Holder& holder) { return holder ? ToJson(*holder) : Json(); }
};

template <class T>
struct JsonCodec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};
template <class T>
struct JsonCodec<std::unique_ptr<T>> : NullableCodec<std::unique_ptr<T>, T> {};
template <class T>
struct JsonCodec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

/// A vector is a list of numbers. Components left out keep their value; a lone number sets them all.
template <glm::length_t Length>
struct JsonCodec<glm::vec<Length, float>> {
    static void Read(const Json& json, glm::vec<Length, float>& vector, const ReadContext& context) {
        if (json.is_number()) {
            vector = glm::vec<Length, float>(json.get<float>());
            return;
        }
        ExpectJson(json.is_array() && json.size() <= Length, "a vector", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            FromJson(json[i], vector[static_cast<glm::length_t>(i)], context);
        }
    }
    static Json Write(const glm::vec<Length, float>& vector) { return std::vector(&vector.x, &vector.x + Length); }
};

/// "#RRGGBB" or "#RRGGBBAA".
template <>
struct JsonCodec<Color> {
    static void Read(const Json& json, Color& color, const ReadContext& context);
};

} // namespace dusk
