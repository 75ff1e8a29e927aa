/*
 * Holds the parts of record reading that need no template. Codecs pass each value through
 * `ExpectJson`, and `ReadFields` walks an object while its callback stores the fields.
 */
#include "engine/data/RecordJson.h"

#include <fmt/format.h>

namespace dusk {

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ExpectJson(bool holds, std::string_view expected, const Json& found) {
    // The message names the kind of value found, never its content.
    if (!holds) {
        throw DataError(fmt::format("expected {}, not this {}", expected, found.type_name()));
    }
}

void ReadFields(const Json& json, const ReadContext& context,
                const std::function<bool(const std::string&, const Json&)>& readField) {
    if (json.is_null()) {
        return;
    }
    ExpectJson(json.is_object(), "named fields", json);
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        try {
            // The callback runs in either mode; strictness only decides whether an unknown name is
            // an error.
            if (!readField(name, value) && context.Strict) {
                throw DataError("no such field");
            }
        } catch (const DataError& failure) {
            // Each level adds its name, so a failure deep inside reads like "outer: inner:
            // expected a number, not this string".
            throw DataError(fmt::format("{}: {}", name, failure.what()));
        }
    }
}

void JsonCodec<Color>::Read(const Json& json, Color& color, const ReadContext&) {
    // Null is refused here like any other non-string, and `color` stays unchanged on failure.
    const auto parsed = json.is_string() ? Color::Parse(json.get_ref<const std::string&>()) : std::nullopt;
    ExpectJson(parsed.has_value(), "a colour such as \"#EDC7FF\"", json);
    color = *parsed;
}

} // namespace dusk
