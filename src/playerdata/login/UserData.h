#pragma once

#include "engine/core/WallClock.h"

#include <boost/describe/class.hpp>

#include <string>

namespace dusk {

/// Who is logged in, and how.
struct UserData {
    /// `None` is play on the local backend.
    enum class LoginProvider { None = 0, Facebook = 1, Apple = 2, Google = 3 };

    /// The player's id on the save service.
    std::string UserId;
    LoginProvider LoginType = LoginProvider::None;
    /// The social account's credential. It must reach neither the log nor the disk as it is.
    std::string Token;
    /// Not stored.
    DateTime LastUpdate = MinDateTime;
};
BOOST_DESCRIBE_STRUCT(UserData, (), (UserId, LoginType, Token))

} // namespace dusk
