#pragma once

#include "cloud/client/UserDataInfoWeb.h"
#include "engine/core/WallClock.h"

#include <functional>
#include <optional>
#include <string>

namespace dusk {

struct ISuccess {
    std::string ID;
    bool IsSuccess = false;
};

struct IResultWithLastUpdate : virtual ISuccess {
    DateTime LastUpdate = MinDateTime;
    /// This device holds the account's session.
    bool IsCorrectSession = false;
    std::optional<dusk::UserDataInfoWeb> DeveloperUpdate;
};

struct IResultByGetById : IResultWithLastUpdate {
    bool IsMissingUser = false;
    std::string SocialToken;
    std::string SocialID;
    /// The device that holds the session, and so the one that wrote the save.
    std::string CurrentDeviceId;
    std::optional<dusk::UserDataInfoWeb> UserDataInfoWeb;
};

struct IResultOldUser : virtual ISuccess {
    bool IsOldUser = false;
};

/// How a request to the save service ended. A default-made one is a failure.
struct RequestResult : IResultByGetById, IResultOldUser {};

using ResultCallback = std::function<void(const RequestResult&)>;

struct AccessTokenResult {
    bool IsSuccess = false;
    std::string SocialId;
};

} // namespace dusk
