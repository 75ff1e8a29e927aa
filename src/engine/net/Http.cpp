/*
 * Sends requests through an HttpWorker in two ways: HttpService returns at once and calls the
 * completion from a later DeliverEnded, while HttpClient blocks the calling thread until the
 * exchange has ended. Both sides meet in the shared exchange: cancelling merely sets a flag there,
 * HasEnded tells that the response can be taken, and IsDelivered that HttpService has got to its
 * completion.
 */
#include "engine/net/Http.h"

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/io/Files.h"
#include "engine/net/HttpWorker.h"

namespace dusk {

// Goes by delivery, not by the end of the transfer, so an ended request is not done while its
// answer is held. A handle without an exchange counts as done.
bool HttpHandle::IsDone() const {
    return !_exchange || _exchange->IsDelivered;
}

std::size_t HttpHandle::DownloadedBytes() const {
    return _exchange ? _exchange->DownloadedBytes.load() : 0;
}

void HttpHandle::Cancel() const {
    if (_exchange) {
        _exchange->IsCancelled = true;
    }
}

namespace {

/// What every request says it comes from.
std::string UserAgent() {
    constexpr std::string_view Product = "Duskmirror";
    return App().Version.empty() ? std::string(Product) : fmt::format("{}/{}", Product, App().Version);
}

} // namespace

HttpService::HttpService() : _worker(std::make_shared<HttpWorker>(UserAgent())) {}

HttpService::~HttpService() {
    Stop();
}

HttpHandle HttpService::Send(HttpRequest request, Completion onDone) {
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    if (Device().IsNetworkReachable()) {
        _worker->Start(exchange);
    } else {
        // This request joins the pending list as well, so its completion is called from
        // DeliverEnded and not from inside Send.
        exchange->Fail("No connection");
    }
    _pending.push_back({exchange, std::move(onDone)});
    return HttpHandle(std::move(exchange));
}

void HttpService::TrustCertificate(const std::filesystem::path& pemFile) {
    _worker->Trust(ReadFile(pemFile));
}

void HttpService::DeliverEnded() {
    if (_holdsAnswers) {
        return;
    }
    // Completions send new requests, so the ended ones leave the list first.
    std::vector<Pending> ended;
    for (auto pending = _pending.begin(); pending != _pending.end();) {
        if (pending->Exchange->HasEnded) {
            ended.push_back(std::move(*pending));
            pending = _pending.erase(pending);
        } else {
            ++pending;
        }
    }
    for (Pending& pending : ended) {
        // Set before the call, so a completion that asks its own handle finds it done.
        pending.Exchange->IsDelivered = true;
        Guarded([&] { CallIfSet(pending.OnDone, std::move(pending.Exchange->Response)); });
    }
}

// An answer that has ended and merely waits for delivery does not count as work.
bool HttpService::IsWorking() const {
    return std::ranges::any_of(_pending, [](const Pending& pending) { return !pending.Exchange->HasEnded; });
}

void HttpService::Stop() {
    _worker->Stop();
    // Completions still pending are dropped without being called.
    _pending.clear();
}

HttpResponse HttpClient::Send(HttpRequest request) {
    const auto exchange = std::make_shared<HttpExchange>(std::move(request));
    {
        // Listed before it starts, so CancelAll can reach it throughout. The lock is released
        // before the wait, or CancelAll would block until the answer had come.
        const std::scoped_lock lock(_lock);
        _underWay.push_back(exchange);
    }
    _worker->Start(exchange);
    exchange->HasEnded.wait(false);

    const std::scoped_lock lock(_lock);
    std::erase(_underWay, exchange);
    return std::move(exchange->Response);
}

void HttpClient::CancelAll() {
    const std::scoped_lock lock(_lock);
    for (const auto& exchange : _underWay) {
        exchange->IsCancelled = true;
    }
}

std::string DescribeFailure(const HttpResponse& response) {
    return response.Error.empty() ? fmt::format("HTTP status {}", response.Status) : PeerText(response.Error);
}

// Works byte by byte, so "a/b" becomes "a%2Fb" and each byte of a UTF-8 character gets its own
// escape.
std::string EscapeUrlSegment(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : text) {
        if (Unreserved.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // Without the cast, a byte above 127 would print as a negative number where char is
            // signed.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

} // namespace dusk
