#include "sandbox/servers/Connections.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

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
        return Log::Describe(failure);
    } catch (...) {
        return "an exception that is no std::exception";
    }
}

/// How the log counts each kind, with the number and what the last failed on.
constexpr std::array<std::pair<LogLevel, const char*>, 4> CountLines = {{
    {LogLevel::Warning, "A local service cut {} slow or surplus connections"},
    {LogLevel::Warning, "A local service had no thread for {} of the connections that it cut, the last time: {}"},
    {LogLevel::Warning, "A local service failed to answer {} requests, the last: {}"},
    {LogLevel::Error, "A local service ended {} connections on a failure, the last: {}"},
}};

} // namespace

std::future<void> Connections::LaunchThread(Action work) {
    return std::async(std::launch::async, std::move(work));
}

Connections::Connections(std::chrono::milliseconds countingInterval, Launcher launch)
    : _countingInterval(countingInterval), _launch(std::move(launch)) {
    _counter = std::thread([this] { CountWhenDue(); });
}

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
        *place = _launch([this, serve] {
            Run(serve);
            Forget();
        });
    } catch (const std::exception&) {
        if (place != nullptr) {
            _threads.pop_back();
        }
        CountOnFailure(Unthreaded);
        Refuse(serve);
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
        ++_tallies[Cut].Count;
        Count();
    }
    return !_isCut && !isRefusing;
}

void Connections::CountCut() {
    const std::scoped_lock held(_lock);
    ++_tallies[Cut].Count;
    Count();
}

void Connections::CountUnanswered() noexcept {
    CountOnFailure(Unanswered);
}

void Connections::CountFailure() noexcept {
    CountOnFailure(Failed);
}

void Connections::CountOnFailure(Kind kind) noexcept {
    try {
        const std::scoped_lock held(_lock);
        Tally& tally = _tallies.at(kind);
        ++tally.Count;
        tally.Last = DescribeCurrent();
        Count();
    } catch (...) {
        // Not even this could be done, as when memory runs out: the connection still ends, and the next count tells.
    }
}

bool Connections::IsPending() const {
    return std::ranges::any_of(_tallies, [](const Tally& tally) { return tally.Count > 0; });
}

void Connections::Count(bool isLast) {
    if (!IsPending()) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!isLast && _counted && now - *_counted < _countingInterval) {
        // The counting thread logs it when the interval is over, or once all are cut and their threads have ended.
        _cutting.notify_all();
        return;
    }
    _counted = now;
    for (std::size_t kind = 0; kind < _tallies.size(); ++kind) {
        Tally& tally = _tallies.at(kind);
        const auto& [level, line] = CountLines.at(kind);
        if (tally.Count > 0) {
            Log::Write(level, fmt::format(fmt::runtime(line), std::exchange(tally.Count, 0), tally.Last));
        }
    }
}

void Connections::CountWhenDue() {
    std::unique_lock held(_lock);
    while (!_isCut) {
        if (!IsPending() || !_counted) {
            _cutting.wait(held, [this] { return _isCut || (IsPending() && _counted); });
        } else if (!_cutting.wait_until(held, *_counted + _countingInterval, [this] { return _isCut; })) {
            Count();
        }
    }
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
