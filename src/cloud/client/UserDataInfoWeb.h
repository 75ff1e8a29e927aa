#pragma once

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

} // namespace dusk
