#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

/// The bodies of the save service's requests and answers. The fields are named as they are sent.
namespace dusk {

struct RequestBody {
    std::string id;
    std::string social_type;
    std::string social_token;
    /// The JSON text of a `UserDataInfoWeb`.
    std::optional<std::string> user_data;
    std::string current_device_id;
    std::string allow_new_device;
    std::optional<std::string> developer_update;
};
BOOST_DESCRIBE_STRUCT(RequestBody, (),
                      (id, social_type, social_token, user_data, current_device_id, allow_new_device, developer_update))

struct UpdateSocialTokenBody {
    std::string id;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(UpdateSocialTokenBody, (), (id, token))

struct RequestConfigUpdateBody {
    std::string uuid;
    std::string manifest;
};
BOOST_DESCRIBE_STRUCT(RequestConfigUpdateBody, (), (uuid, manifest))

/// An account, as the service answers with it.
struct ResponseDataGetById {
    std::string id;
    std::string mongo_id;
    std::string social_id;
    std::string social_type;
    std::string social_token;
    std::string current_device_id;
    /// The JSON text of a `UserDataInfoWeb`; "" and "{}" stand for none.
    std::string developer_update;
    std::optional<std::string> updated_at;
    /// The JSON text of a `UserDataInfoWeb`.
    std::optional<std::string> user_data;
};
BOOST_DESCRIBE_STRUCT(ResponseDataGetById, (),
                      (id, mongo_id, social_id, social_type, social_token, current_device_id, developer_update,
                       updated_at, user_data))

// Answers of which the game reads nothing.

struct ClearDeveloperResponse {
    bool success = false;
};
BOOST_DESCRIBE_STRUCT(ClearDeveloperResponse, (), (success))

struct ResponseDataUpdate {
    std::int64_t updated_at = 0;
    bool session_taken_by_device = false;
    std::string developer_update;
};
BOOST_DESCRIBE_STRUCT(ResponseDataUpdate, (), (updated_at, session_taken_by_device, developer_update))

struct DeleteResponse {
    bool deleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteResponse, (), (deleted))

struct ResponseByAccessToken {
    std::string social_token;
};
BOOST_DESCRIBE_STRUCT(ResponseByAccessToken, (), (social_token))

} // namespace dusk
