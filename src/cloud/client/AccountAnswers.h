#pragma once

#include "cloud/client/RequestResult.h"

#include <string>

/// What the save service's answers about an account mean. Each of these tells its callback exactly one result.
namespace dusk {

struct ServiceCall;

namespace ServiceStatus {
inline constexpr int Ok = 200;
inline constexpr int NotFound = 404;
inline constexpr int Conflict = 409;
} // namespace ServiceStatus

void ReadUploadAnswer(const ServiceCall& call, const std::string& deviceId, const ResultCallback& callback);
void ReadLookupAnswer(const ServiceCall& call, const ResultCallback& callback);
void ReadClearAnswer(const ServiceCall& call, const ResultCallback& callback);

} // namespace dusk
