#pragma once

#include "engine/core/Action.h"

#include <chrono>
#include <cstddef>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace dusk {

/// A server's open connections. Each has a thread for as long as it lasts, and all can be cut at once.
/// A connection beyond `MaxThreads`, or one whose thread cannot start, is refused: cut before its handshake.
class Connections {
public:
    /// Enough for two games and a maker side by side; what the threads may hold is bounded by it.
    static constexpr std::size_t MaxThreads = 16;

    /// The log counts the connections that were cut at most this often, so that a client cannot flood it.
    static constexpr std::chrono::minutes CountingInterval{1};

    /// Runs `serve` on a new thread, or refuses it. Only the accepting thread calls this and `CutAll`.
    void Start(Action serve);
    /// Names the socket that the calling thread serves. False when the connection is refused: then it is cut.
    bool Watch(int socket);
    /// Counts a connection that was cut for being too slow, or refused.
    void CountCut();
    /// Ends every connection, however slow its client, and waits for the threads.
    void CutAll();

private:
    /// Runs `serve` here, with its socket cut the moment it is named, so that the connection ends at once.
    static void Refuse(const Action& serve);
    void Forget();
    /// Logs the cuts not counted yet, if the last count is old enough or this is the last.
    void Count(bool isLast = false);

    std::mutex _lock;
    /// Duplicates, because the server closes its own descriptor unannounced and the number may be used again.
    std::map<std::thread::id, int> _sockets;
    bool _isCut = false;
    /// Since the last count in the log, which was at `_counted`.
    int _cuts = 0;
    std::optional<std::chrono::steady_clock::time_point> _counted;
    std::list<std::future<void>> _threads;
};

} // namespace dusk
