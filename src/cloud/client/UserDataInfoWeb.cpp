#include "cloud/client/UserDataInfoWeb.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/RunContext.h"

#include <cmath>
#include <limits>
#include <set>

namespace dusk {
namespace {

using Limits = std::numeric_limits<int>;

constexpr const char* IntDataName = "IntData";

/// The keys already told of in this run, as a login may read the same copy more than once.
RunWide<std::set<std::string>> toldKeys;

template <class... Args>
void Warn(const std::string& key, fmt::format_string<Args...> format, Args&&... args) {
    if (toldKeys->insert(key).second) {
        Log::Warning(format, std::forward<Args>(args)...);
    }
}

/// A number is short in any case, and another value may be long: only the key is the peer's text in the line.
std::string Shown(const Json& value) {
    return value.is_number() ? DumpJson(value) : fmt::format("a {}", value.type_name());
}

std::optional<int> Absent(const std::string& key, const Json& value) {
    Warn(key, "The save's int \"{}\" cannot be {}: it counts as absent", PeerText(key), Shown(value));
    return std::nullopt;
}

int ReadAs(const std::string& key, const Json& value, int fitted) {
    Warn(key, "The save's int \"{}\" cannot be {}: it reads as {}", PeerText(key), Shown(value), fitted);
    return fitted;
}

std::optional<int> Fitted(const std::string& key, const Json& value) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())) {
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer() && !value.is_number_unsigned() && std::in_range<int>(value.get<std::int64_t>())) {
        return static_cast<int>(value.get<std::int64_t>());
    }
    // A number of the upload that cannot be held is none: the copy is weighed as one from before the numbers.
    if (!value.is_number() || key == SaveKeys::UploadNumber) {
        return Absent(key, value);
    }
    const double number = value.get<double>();
    if (number > Limits::max()) {
        return ReadAs(key, value, Limits::max());
    }
    if (number < Limits::min()) {
        return Absent(key, value);
    }
    return ReadAs(key, value, static_cast<int>(std::trunc(number)));
}

void ReadInts(const Json& json, std::map<std::string, int>& ints, const ReadContext& context) {
    ReadFields(json, context, [&](const std::string& key, const Json& value) {
        if (const std::optional<int> fitted = Fitted(key, value)) {
            ints[key] = *fitted;
        }
        return true;
    });
}

} // namespace

void JsonCodec<UserDataInfoWeb>::Read(const Json& json, UserDataInfoWeb& save, const ReadContext& context) {
    ReadFields(json, context, [&](const std::string& name, const Json& value) {
        if (name == IntDataName) {
            ReadInts(value, save.IntData, context);
            return true;
        }
        return ReadField(name, value, save, context);
    });
}

Json JsonCodec<UserDataInfoWeb>::Write(const UserDataInfoWeb& save) {
    return WriteFields(save);
}

} // namespace dusk
