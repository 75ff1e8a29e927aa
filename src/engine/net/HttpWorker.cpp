/*
 * Carries out HTTP exchanges on one background thread, through a libcurl multi handle that the
 * transfers share. Callers put exchanges in a waiting list under the lock and wake the thread. Its
 * loop alternates between `Feed`, which moves them into the session under the lock, and `Advance`,
 * which moves data without it. Stopping refuses further exchanges, ends the loop and joins the
 * thread.
 */
#include "engine/net/HttpWorker.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/net/CurlTransfer.h"

#include <map>

namespace dusk {
namespace {

/// How long a cancelled transfer may linger while its connection is silent.
constexpr int PollMilliseconds = 100;

} // namespace

/// The running transfers and the connections that they share.
class HttpWorker::Session {
public:
    bool IsIdle() const { return _transfers.empty(); }

    // A transfer that cannot be set up fails its exchange here, so the sender is not left waiting.
    void Add(const std::shared_ptr<HttpExchange>& exchange, const CurlTransfer::Setup& setup) {
        try {
            auto transfer = std::make_unique<CurlTransfer>(_multi.get(), exchange, setup);
            _transfers.emplace(transfer->Handle(), std::move(transfer));
        } catch (const std::exception& failure) {
            exchange->Fail(failure.what());
        }
    }

    void Advance() {
        std::erase_if(_transfers, [](const auto& entry) { return entry.second->IsCancelled(); });
        int count = 0;
        Curl().multi_perform(_multi.get(), &count);
        while (const CURLMsg* done = Curl().multi_info_read(_multi.get(), &count)) {
            // The extracted node lives until the end of the statement, so the transfer is
            // destroyed only after `Finish` has returned.
            _transfers.extract(done->easy_handle).mapped()->Finish(done->data.result);
        }
        // An idle session skips the poll, so that the thread goes back to `Feed` and sleeps on the
        // condition variable instead.
        if (!IsIdle()) {
            Curl().multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
    }

    /// Cuts short the wait of `Advance`, from any thread.
    void Interrupt() { Curl().multi_wakeup(_multi.get()); }

private:
    // Declared before the transfers, so it is destroyed after them.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{Curl().multi_init(), Curl().multi_cleanup};
    std::map<CURL*, std::unique_ptr<CurlTransfer>> _transfers;
};

void HttpWorker::Start(std::shared_ptr<HttpExchange> exchange) {
    const std::scoped_lock lock(_lock);
    if (_isStopped) {
        exchange->Fail("Cancelled");
        return;
    }
    _waiting.push_back(std::move(exchange));
    if (!_thread.joinable()) {
        _thread = std::thread(&HttpWorker::Run, this);
    }
    Wake();
}

void HttpWorker::Trust(const Bytes& certificates) {
    const std::scoped_lock lock(_lock);
    _certificates += certificates + "\n";
}

void HttpWorker::Stop() {
    std::thread thread;
    {
        const std::scoped_lock lock(_lock);
        RefuseFromNowOn();
        Wake();
        // The session is a local of `Run` and dies with it, so a later `Wake` must not reach it.
        // The wake above still needs the pointer.
        _session = nullptr;
        // Taken out under the lock, so that only one caller joins it. The join itself waits until
        // the lock is free, because `Feed` needs the lock to see the stop.
        thread = std::move(_thread);
    }
    if (thread.joinable()) {
        thread.join();
    }
}

// The caller holds `_lock`.
void HttpWorker::RefuseFromNowOn() {
    _isStopped = true;
    for (const auto& exchange : std::exchange(_waiting, {})) {
        exchange->Fail("Cancelled");
    }
}

void HttpWorker::Wake() {
    _hasWork.notify_one();
    if (_session) {
        _session->Interrupt();
    }
}

void HttpWorker::Run() {
    try {
        Curl();
    } catch (const std::exception& failure) {
        Log::Error("There is no way to reach the network: {}", PeerText(failure.what()));
        const std::scoped_lock lock(_lock);
        RefuseFromNowOn();
        return;
    }
    Session session;
    while (Feed(session)) {
        session.Advance();
    }
}

bool HttpWorker::Feed(Session& session) {
    std::unique_lock lock(_lock);
    // With transfers running this does not sleep, so they keep advancing.
    _hasWork.wait(lock, [&] { return _isStopped || !_waiting.empty() || !session.IsIdle(); });
    if (_isStopped) {
        return false;
    }
    // From here `Wake` can cut a poll short. A wakeup sent before the poll begins is not lost:
    // libcurl makes the next poll return at once.
    _session = &session;
    for (const auto& exchange : std::exchange(_waiting, {})) {
        session.Add(exchange, {.UserAgent = _userAgent, .Certificates = _certificates});
    }
    return true;
}

} // namespace dusk
