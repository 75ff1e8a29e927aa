#pragma once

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

    bool IsEmpty() const { return StringData.empty() && IntData.empty() && BoolData.empty(); }
};
BOOST_DESCRIBE_STRUCT(UserDataInfoWeb, (), (_id, StringData, IntData, BoolData))

} // namespace dusk
