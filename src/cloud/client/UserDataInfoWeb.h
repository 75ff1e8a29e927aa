#pragma once

#include "engine/data/RecordJson.h"
#include "playerdata/SaveKeys.h"

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <string>

namespace dusk {

/// A cloud save. A developer update has the same shape, and holds the values to put into the save.
struct UserDataInfoWeb {
    /// The account's id on the save service.
    std::optional<std::string> _id;
    std::map<std::string, std::string> StringData;
    std::map<std::string, int> IntData;
    std::map<std::string, bool> BoolData;

    /// Holds no value of the player's. The number of its upload is none.
    bool IsEmpty() const {
        return StringData.empty() && BoolData.empty() &&
               (IntData.empty() || (IntData.size() == 1 && IntData.contains(SaveKeys::UploadNumber)));
    }
    /// The number of the upload that carried it; none for a save of a device that did not number its uploads.
    std::optional<int> UploadNumber() const {
        const auto found = IntData.find(SaveKeys::UploadNumber);
        return found == IntData.end() ? std::nullopt : std::optional(found->second);
    }
};
BOOST_DESCRIBE_STRUCT(UserDataInfoWeb, (), (_id, StringData, IntData, BoolData))

/// As any record, except that a value of `IntData` that an int cannot hold, which another client of the service may
/// have written, never makes the save unreadable. Each is logged with its key, once a run, and read by itself: the
/// upload number, and any value that is no number or is below the range, as absent; a value above the range as the
/// largest int, so that nothing the player owns is lowered; a fraction as its whole part.
template <>
struct JsonCodec<UserDataInfoWeb> {
    static void Read(const Json& json, UserDataInfoWeb& save, const ReadContext& context);
    static Json Write(const UserDataInfoWeb& save);
};

} // namespace dusk
