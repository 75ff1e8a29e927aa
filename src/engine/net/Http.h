#pragma once

#include "engine/core/RunContext.h"
#include "engine/net/HttpMessage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace dusk {

class HttpWorker;
struct HttpExchange;

/// Names a request. Dropping the handle leaves the request running; a default-made handle is done.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::shared_ptr<HttpExchange> exchange) : _exchange(std::move(exchange)) {}

    /// True from the moment the completion is called.
    bool IsDone() const;
    std::size_t DownloadedBytes() const;
    /// Ends the request soon. Its completion is still called, with an error unless the answer was in already.
    void Cancel() const;

private:
    std::shared_ptr<HttpExchange> _exchange;
};

/// HTTPS requests, carried out on a thread of their own. They outlive scenes, and the peer is always verified.
class HttpService {
public:
    using Completion = std::function<void(HttpResponse)>;

    HttpService();
    ~HttpService();

    /// `onDone` is called exactly once, on the main thread in a later frame, unless the game quits first. Wrap it in
    /// `Weak` if it uses a scene object. While the device has no network the request fails unsent. Main thread only.
    HttpHandle Send(HttpRequest request, Completion onDone);

    /// Trusts the certificates of that file besides the system's own. Throws if it cannot be read.
    void TrustCertificate(const std::filesystem::path& pemFile);

    /// Calls the completions of the requests that have ended. The frame calls this.
    void DeliverEnded();
    /// For rehearsing a slow network: requests go out as ever, but their completions wait until this is lifted.
    void HoldAnswers(bool isHeld) { _holdsAnswers = isHeld; }
    bool IsBusy() const { return !_pending.empty(); }
    /// Whether a request has yet to end.
    bool IsWorking() const;
    /// Fails every request, now and from now on, which lets blocked tasks end.
    void Stop();

private:
    friend class HttpClient;

    struct Pending {
        std::shared_ptr<HttpExchange> Exchange;
        Completion OnDone;
    };

    std::shared_ptr<HttpWorker> _worker;
    std::vector<Pending> _pending;
    bool _holdsAnswers = false;
};

inline HttpService& Http() {
    return Service<HttpService>();
}

/// Blocking requests for pool tasks. Make it on the main thread; after that any thread may use it.
class HttpClient {
public:
    HttpClient() : _worker(Http()._worker) {}

    HttpResponse Send(HttpRequest request);
    /// Makes the calls of `Send` that are under way return with an error.
    void CancelAll();

private:
    std::shared_ptr<HttpWorker> _worker;
    std::mutex _lock;
    std::vector<std::shared_ptr<HttpExchange>> _underWay;
};

/// Why an exchange failed, fit for the log: "HTTP status N", or the transfer's own error when no whole answer came.
std::string DescribeFailure(const HttpResponse& response);

/// Percent-encodes all but letters, digits and "-._~", so that the text is one segment of a path or one query value.
std::string EscapeUrlSegment(std::string_view text);

} // namespace dusk
