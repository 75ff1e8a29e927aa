/*
 * Copies a JSON value while filling its placeholders from a scope. FillPlaceholders goes down
 * through lists and objects and leaves text to one of two ways: a lone placeholder yields the
 * value itself, other text is pieced together as a string. Values from the scope are inserted as
 * they are, so placeholders inside them are not filled.
 */
#include "pack/objects/Placeholders.h"

#include "engine/data/RecordJson.h"

#include <ranges>

namespace dusk {
namespace {

constexpr std::string_view Opening = "${";

// Goes one member deeper for each part, so `theme.ink` finds `theme` and then `ink`. A part looked
// up in something other than an object fails like an unknown name. The result refers into `scope`.
const Json& LookUp(std::string_view name, const Json& scope) {
    const Json* value = &scope;
    for (const auto part : std::views::split(name, '.')) {
        const auto found = value->find(std::string(part.begin(), part.end()));
        if (found == value->end()) {
            throw DataError(fmt::format("there is no parameter or theme value \"{}\"", name));
        }
        value = &*found;
    }
    return *value;
}

// The first closing brace must be the last character, which rules out `${a}${b}`.
bool IsLonePlaceholder(const Json& value) {
    const auto* text = value.get_ptr<const std::string*>();
    return text && text->starts_with(Opening) && text->find('}') == text->size() - 1;
}

// With `a` as 2 and `b` as null, `${a}-${b}` gives `2-`. Strings go in without quotes, other
// values as JSON.
std::string FillText(std::string_view text, const Json& scope) {
    std::string filled;
    for (auto open = text.find(Opening); open != std::string_view::npos; open = text.find(Opening)) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw DataError(fmt::format("\"{}\" lacks its closing brace", text));
        }
        filled += text.substr(0, open);
        const Json& value = LookUp(text.substr(open + Opening.size(), close - open - Opening.size()), scope);
        if (!value.is_null()) {
            filled += value.is_string() ? value.get<std::string>() : DumpJson(value);
        }
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

Json FillList(const Json& list, const Json& scope) {
    Json filled = Json::array();
    for (const Json& item : list) {
        Json value = FillPlaceholders(item, scope);
        // With `more` as [2, 3], the list [1, `${more}`] becomes [1, 2, 3], whereas a list written
        // out as an item stays nested. Null has no elements, so moving its range adds nothing.
        if (IsLonePlaceholder(item) && (value.is_array() || value.is_null())) {
            std::move(value.begin(), value.end(), std::back_inserter(filled));
        } else {
            filled.push_back(std::move(value));
        }
    }
    return filled;
}

} // namespace

Json FillPlaceholders(const Json& value, const Json& scope) {
    if (const auto* text = value.get_ptr<const std::string*>()) {
        return IsLonePlaceholder(value) ? LookUp(text->substr(Opening.size(), text->size() - Opening.size() - 1), scope)
                                        : Json(FillText(*text, scope));
    }
    if (value.is_array()) {
        return FillList(value, scope);
    }
    if (!value.is_object()) {
        return value;
    }
    Json filled = Json::object();
    auto& members = filled.get_ref<Json::object_t&>();
    members.reserve(value.size());
    for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
        // Keys are copied unfilled and in order. They are already unique, so members can simply be
        // appended.
        members.emplace_back(key, FillPlaceholders(member, scope));
    }
    return filled;
}

} // namespace dusk
