#pragma once

#include "engine/core/Action.h"

#include <cstddef>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace dusk {

/// A server's open connections. Each has a thread for as long as it lasts, and all can be cut at once.
/// A connection beyond `MaxThreads`, or one whose thread cannot start, is refused: cut before its handshake.
class Connections {
public:
    /// Enough for two games and a maker side by side; what the threads may hold is bounded by it.
    static constexpr std::size_t MaxThreads = 16;

    /// Runs `serve` on a new thread, or refuses it. Only the accepting thread calls this and `CutAll`.
    void Start(Action serve);
    /// Names the socket that the calling thread serves.
    void Watch(int socket);
    /// Ends every connection, however slow its client, and waits for the threads.
    void CutAll();

private:
    /// Runs `serve` here, with its socket cut the moment it is named, so that the connection ends at once.
    static void Refuse(const Action& serve);
    void Forget();

    std::mutex _lock;
    /// Duplicates, because the server closes its own descriptor unannounced and the number may be used again.
    std::map<std::thread::id, int> _sockets;
    bool _isCut = false;
    std::list<std::future<void>> _threads;
};

} // namespace dusk
