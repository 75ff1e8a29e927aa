#include "cloud/client/AccountAnswers.h"

#include "cloud/client/ServiceCall.h"
#include "cloud/client/WireRecords.h"
#include "engine/core/DateTimeText.h"

namespace dusk {
namespace {

struct Account : ResponseDataGetById {
    DateTime UpdatedAt;
};

/// Empty when the answer holds no readable account, which the callback has then been told.
std::optional<Account> ReadAccount(const ServiceCall& call, const ResultCallback& callback) {
    auto [valid, record] = IsValid<ResponseDataGetById>(call, callback);
    if (!valid) {
        return std::nullopt;
    }
    if (!record) {
        ReportInvalidJson("the answer holds no account", callback);
        return std::nullopt;
    }
    const std::optional<DateTime> updatedAt = record->updated_at ? ParseDateTime(*record->updated_at) : MinDateTime;
    if (!updatedAt) {
        ReportInvalidJson("updated_at: expected a date and time", callback);
        return std::nullopt;
    }
    return Account{std::move(*record), *updatedAt};
}

/// An unreadable update is logged and passed over: a developer's typing error must not lock the player out.
std::optional<UserDataInfoWeb> DeveloperUpdateOf(const Account& account) {
    if (account.developer_update == "{}") {
        return std::nullopt;
    }
    return CheckValidJson<UserDataInfoWeb>(account.developer_update, nullptr).Value;
}

RequestResult Success(std::string id = {}) {
    RequestResult result;
    result.IsSuccess = true;
    result.ID = std::move(id);
    return result;
}

std::string IdOf(const Account& account) {
    return !account.id.empty() ? account.id : !account.social_id.empty() ? account.social_id : account.mongo_id;
}

} // namespace

void ReadUploadAnswer(const ServiceCall& call, const std::string& deviceId, const ResultCallback& callback) {
    const int status = call.Response.Status;
    if (status == ServiceStatus::Conflict || status == ServiceStatus::NotFound) {
        RequestResult result = Success();
        result.IsCorrectSession = true;
        result.IsMissingUser = status == ServiceStatus::NotFound;
        CallIfSet(callback, result);
    } else if (status != ServiceStatus::Ok) {
        Log::Warning("The upload of the save failed with status {} {}", status, call.Masked(call.Response.Error));
        CallIfSet(callback, RequestResult());
    } else if (const auto account = ReadAccount(call, callback)) {
        RequestResult result = Success(account->social_id);
        result.LastUpdate = account->UpdatedAt;
        result.IsCorrectSession = account->current_device_id == deviceId;
        result.DeveloperUpdate = DeveloperUpdateOf(*account);
        CallIfSet(callback, result);
    }
}

void ReadLookupAnswer(const ServiceCall& call, const ResultCallback& callback) {
    if (call.Response.Status == ServiceStatus::NotFound) {
        RequestResult result = Success();
        result.IsMissingUser = true;
        CallIfSet(callback, result);
        return;
    }
    const auto account = ReadAccount(call, callback);
    if (!account) {
        return;
    }
    auto [valid, save] = CheckValidJson<UserDataInfoWeb>(account->user_data, callback);
    if (!valid) {
        return;
    }
    RequestResult result = Success(IdOf(*account));
    if (result.ID.empty()) {
        Log::Error("Not a valid ID");
        CallIfSet(callback, RequestResult());
        return;
    }
    result.LastUpdate = account->UpdatedAt;
    result.UserDataInfoWeb = std::move(save);
    result.DeveloperUpdate = DeveloperUpdateOf(*account);
    result.SocialToken = account->social_token;
    result.SocialID = account->social_id;
    result.CurrentDeviceId = account->current_device_id;
    CallIfSet(callback, result);
}

void ReadClearAnswer(const ServiceCall& call, const ResultCallback& callback) {
    if (const auto account = ReadAccount(call, callback)) {
        CallIfSet(callback, Success(account->social_id));
    }
}

} // namespace dusk
