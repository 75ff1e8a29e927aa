#pragma once

#include "engine/net/HttpExchange.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dusk {

/// The thread that carries out exchanges. It starts with the first one and sleeps while there is none.
/// Any thread may call it.
class HttpWorker {
public:
    /// Every request carries `userAgent` as its User-Agent.
    explicit HttpWorker(std::string userAgent) : _userAgent(std::move(userAgent)) {}
    ~HttpWorker() { Stop(); }

    /// The exchange is sure to end, if only because the worker stops.
    void Start(std::shared_ptr<HttpExchange> exchange);
    void Trust(const Bytes& certificates);
    void Stop();

private:
    class Session;

    void Run();
    /// Moves the waiting exchanges into the session, sleeping while there is nothing to do. False once stopped.
    bool Feed(Session& session);
    void RefuseFromNowOn();
    void Wake();

    std::mutex _lock;
    std::condition_variable _hasWork;
    std::vector<std::shared_ptr<HttpExchange>> _waiting;
    const std::string _userAgent;
    Bytes _certificates;
    Session* _session = nullptr;
    bool _isStopped = false;
    std::thread _thread;
};

} // namespace dusk
