#include "sandbox/servers/Connections.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace dusk {
namespace {

/// Set on the accepting thread while it runs a connection that it refuses.
thread_local bool isRefusing = false;

} // namespace

void Connections::Start(Action serve) {
    _threads.remove_if(
        [](const auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (_threads.size() >= MaxThreads) {
        Refuse(serve);
        return;
    }
    try {
        _threads.push_back(std::async(std::launch::async, [this, serve] {
            Guarded(serve);
            Forget();
        }));
    } catch (const std::system_error& failure) {
        Log::Warning("A local service refused a connection, having no thread for it: {}", failure.what());
        Refuse(serve);
    }
}

void Connections::Refuse(const Action& serve) {
    isRefusing = true;
    Guarded(serve);
    isRefusing = false;
}

bool Connections::Watch(int socket) {
    const std::scoped_lock held(_lock);
    if (_isCut || isRefusing) {
        shutdown(socket, SHUT_RDWR);
    } else if (!_sockets.contains(std::this_thread::get_id())) {
        _sockets[std::this_thread::get_id()] = fcntl(socket, F_DUPFD_CLOEXEC, 0);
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

void Connections::Count(bool isLast) {
    const auto now = std::chrono::steady_clock::now();
    if (_cuts > 0 && (isLast || !_counted || now - *_counted >= CountingInterval)) {
        Log::Warning("A local service cut {} slow or surplus connections", std::exchange(_cuts, 0));
        _counted = now;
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
        Count(true);
    }
    _threads.clear();
}

} // namespace dusk
