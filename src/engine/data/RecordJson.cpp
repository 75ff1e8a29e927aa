#include "engine/data/RecordJson.h"

#include <fmt/format.h>

namespace dusk {
namespace {

/// Far beyond any record or scene, and far below what copying a value needs of the stack.
constexpr int MaxNesting = 200;

} // namespace

Json ParseJson(std::string_view text) {
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxNesting) {
            throw DataError("the JSON is nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(text, limitNesting);
    } catch (const Json::parse_error& failure) {
        // The parser's own message quotes the text, which may hold a credential.
        throw DataError(fmt::format("not valid JSON at byte {}", failure.byte));
    } catch (const Json::out_of_range&) {
        throw DataError("the JSON holds a number that is out of range");
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ExpectJson(bool holds, std::string_view expected, const Json& found) {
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
            if (!readField(name, value) && context.Strict) {
                throw DataError("no such field");
            }
        } catch (const DataError& failure) {
            throw DataError(fmt::format("{}: {}", name, failure.what()));
        }
    }
}

void JsonCodec<Color>::Read(const Json& json, Color& color, const ReadContext&) {
    const auto parsed = json.is_string() ? Color::Parse(json.get_ref<const std::string&>()) : std::nullopt;
    ExpectJson(parsed.has_value(), "a colour such as \"#EDC7FF\"", json);
    color = *parsed;
}

} // namespace dusk
