#pragma once

#include "engine/net/HttpMessage.h"

#include <atomic>

namespace dusk {

/// One request and its answer, shared by the sender and the worker. The response is the worker's until `HasEnded`.
struct HttpExchange {
    explicit HttpExchange(HttpRequest request) : Request(std::move(request)) {}

    void End(int status) {
        Response.Status = status;
        HasEnded = true;
        HasEnded.notify_all();
    }

    void Fail(std::string reason) {
        Response = {.Error = std::move(reason)};
        End(0);
    }

    const HttpRequest Request;
    HttpResponse Response;
    std::atomic<std::size_t> DownloadedBytes = 0;
    std::atomic<bool> IsCancelled = false;
    std::atomic<bool> HasEnded = false;
    /// Main thread only.
    bool IsDelivered = false;
};

} // namespace dusk
