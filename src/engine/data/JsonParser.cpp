// `ParseJson`, which RecordJson.h declares.

#include "engine/data/RecordJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace dusk {
namespace {

/// Far beyond any record or scene, and far below what copying a value needs of the stack.
constexpr std::size_t MaxNesting = 200;

/// A number that no double can hold.
class NumberOutOfRange final : public DataError {
public:
    NumberOutOfRange() : DataError("the JSON holds a number that is out of range") {}
};

/// Collects a container's values on a stack and moves them in when it closes. The library's own builder lets an
/// ordered object grow, and each time one does, everything in it is copied.
class JsonBuilder final : public Json::json_sax_t {
public:
    Json TakeResult() { return std::move(_values.back()); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& value) override { return Add(value); }

    bool key(string_t& name) override {
        _keys.push_back(name);
        return true;
    }

    bool start_array(std::size_t) override { return Open(); }
    bool start_object(std::size_t) override { return Open(); }

    bool end_array() override {
        const std::ptrdiff_t count = Close();
        Json::array_t array(std::move_iterator(_values.end() - count), std::move_iterator(_values.end()));
        _values.erase(_values.end() - count, _values.end());
        return Add(std::move(array));
    }

    bool end_object() override {
        const std::ptrdiff_t count = Close();
        Json::object_t object;
        object.reserve(static_cast<std::size_t>(count));
        for (std::ptrdiff_t fromEnd = -count; fromEnd < 0; ++fromEnd) {
            object[_keys.end()[fromEnd]] = std::move(_values.end()[fromEnd]);
        }
        _keys.erase(_keys.end() - count, _keys.end());
        _values.erase(_values.end() - count, _values.end());
        return Add(std::move(object));
    }

    /// The parser's own message quotes the text, which may hold a credential.
    bool parse_error(std::size_t byte, const std::string&, const Json::exception& failure) override {
        if (dynamic_cast<const Json::out_of_range*>(&failure)) {
            throw NumberOutOfRange();
        }
        throw DataError(fmt::format("not valid JSON at byte {}", byte));
    }

private:
    bool Add(Json value) {
        _values.push_back(std::move(value));
        return true;
    }

    bool Open() {
        if (_starts.size() > MaxNesting) {
            throw DataError("the JSON is nested too deeply");
        }
        _starts.push_back(std::ssize(_values));
        return true;
    }

    /// Gives the number of values in the innermost container.
    std::ptrdiff_t Close() {
        const std::ptrdiff_t start = _starts.back();
        _starts.pop_back();
        return std::ssize(_values) - start;
    }

    std::vector<Json> _values;
    std::vector<std::string> _keys;
    std::vector<std::ptrdiff_t> _starts;
};

Json Parse(std::string_view text) {
    JsonBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeResult();
}

bool StartsNumber(char letter) {
    return letter == '-' || (letter >= '0' && letter <= '9');
}

bool IsInNumber(char letter) {
    return StartsNumber(letter) || letter == '+' || letter == '.' || letter == 'e' || letter == 'E';
}

/// The text with every number that no double can hold, such as 1e400 or one of 400 digits, written as the largest
/// double of its sign. Strings are passed over whole.
std::string WithNumbersInRange(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    std::size_t place = 0;
    while (place < text.size()) {
        std::size_t end = place + 1;
        if (text[place] == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
        } else if (StartsNumber(text[place])) {
            while (end < text.size() && IsInNumber(text[end])) {
                ++end;
            }
        }
        const std::string token(text.substr(place, end - place));
        const double value = StartsNumber(token.front()) ? std::strtod(token.c_str(), nullptr) : 0;
        repaired +=
            std::isinf(value) ? fmt::format("{}", std::copysign(std::numeric_limits<double>::max(), value)) : token;
        place = end;
    }
    return repaired;
}

} // namespace

// A number out of range is one value that a reader can judge for itself, and no reason to refuse the whole text.
Json ParseJson(std::string_view text) {
    try {
        return Parse(text);
    } catch (const NumberOutOfRange&) {
        return Parse(WithNumbersInRange(text));
    }
}

} // namespace dusk
