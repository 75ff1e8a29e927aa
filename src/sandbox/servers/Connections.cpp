#include "sandbox/servers/Connections.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <exception>
#include <system_error>

namespace dusk {
namespace {

/// Set on the accepting thread while it runs a connection that it refuses.
thread_local bool isRefusing = false;

/// The failure that is being handled, as the log shows it.
std::string DescribeCurrent() {
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        return "none";
    }
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& failure) {
        return PeerText(Log::Describe(failure));
    } catch (...) {
        return "an exception that is no std::exception";
    }
}

} // namespace

Connections::Connections(std::chrono::milliseconds countingInterval) : _countingInterval(countingInterval) {}

Connections::~Connections() {
    CutAll();
}

void Connections::Start(Action serve) {
    _threads.remove_if(
        [](const auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (_threads.size() >= MaxThreads) {
        Refuse(serve);
        return;
    }
    std::future<void>* place = nullptr;
    try {
        // The place is made first, so that nothing can fail once the thread runs.
        place = &_threads.emplace_back();
        *place = std::async(std::launch::async, [this, serve] {
            Run(serve);
            Forget();
        });
    } catch (const std::exception& failure) {
        if (place != nullptr) {
            _threads.pop_back();
        }
        Refuse(serve);
        Log::Warning("A local service refused a connection, having no thread for it: {}", failure.what());
    }
}

void Connections::Run(const Action& serve) noexcept {
    try {
        serve();
    } catch (...) {
        CountFailure();
    }
}

void Connections::Refuse(const Action& serve) noexcept {
    isRefusing = true;
    Run(serve);
    isRefusing = false;
}

bool Connections::Watch(int socket) {
    const std::scoped_lock held(_lock);
    if (_isCut || isRefusing) {
        shutdown(socket, SHUT_RDWR);
    } else if (!_sockets.contains(std::this_thread::get_id())) {
        // The entry is made before the duplicate, which it would otherwise fail to hold.
        int& watched = _sockets[std::this_thread::get_id()];
        watched = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    }
    if (isRefusing) {
        ++_cuts;
        Count();
    }
    return !_isCut && !isRefusing;
}

void Connections::CountCut() {
    const std::scoped_lock held(_lock);
    ++_cuts;
    Count();
}

void Connections::CountFailure() noexcept {
    try {
        const std::scoped_lock held(_lock);
        ++_failures;
        _lastFailure = DescribeCurrent();
        Count();
    } catch (...) {
        // Not even this could be done, as when memory runs out: the connection still ends, and the next count tells.
    }
}

void Connections::Count(bool isLast) {
    if (_cuts == 0 && _failures == 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (isLast || !_counted || now - *_counted >= _countingInterval) {
        _counted = now;
        if (_cuts > 0) {
            Log::Warning("A local service cut {} slow or surplus connections", std::exchange(_cuts, 0));
        }
        if (_failures > 0) {
            Log::Error("A local service ended {} connections on a failure, the last: {}", std::exchange(_failures, 0),
                       _lastFailure);
        }
        return;
    }
    // Once all are cut, the last count comes when the threads have ended.
    if (!_isCounting && !_isCut) {
        // One that has ended let go of the lock as its last step, so it is joined at once.
        if (_counter.joinable()) {
            _counter.join();
        }
        try {
            _counter = std::thread([this] { CountWhenDue(); });
            _isCounting = true;
        } catch (const std::system_error&) {
            // Without a thread for it, the count waits for the next cut or the end.
        }
    }
}

void Connections::CountWhenDue() {
    std::unique_lock held(_lock);
    while (!_isCut && (_cuts > 0 || _failures > 0)) {
        _cutting.wait_until(held, *_counted + _countingInterval, [this] { return _isCut; });
        if (!_isCut) {
            Count();
        }
    }
    _isCounting = false;
}

void Connections::Forget() {
    const std::scoped_lock held(_lock);
    if (const auto watched = _sockets.extract(std::this_thread::get_id())) {
        close(watched.mapped());
    }
}

void Connections::CutAll() {
    {
        const std::scoped_lock held(_lock);
        _isCut = true;
        for (const auto& [thread, socket] : _sockets) {
            shutdown(socket, SHUT_RDWR);
        }
    }
    _cutting.notify_all();
    _threads.clear();
    if (_counter.joinable()) {
        _counter.join();
    }
    const std::scoped_lock held(_lock);
    Count(true);
}

} // namespace dusk
