#pragma once

#include "engine/core/Action.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace dusk {

/// A server's open connections. Each has a thread for as long as it lasts, and all can be cut at once.
/// A connection beyond `MaxThreads`, or one whose thread cannot start, is refused: cut before its handshake.
class Connections {
public:
    /// Enough for two games and a maker side by side; what the threads may hold is bounded by it.
    static constexpr std::size_t MaxThreads = 16;

    /// The log counts the connections that were cut, and those that failed, at most this often, so that a client
    /// cannot flood it, and no later than this after the last of them.
    static constexpr std::chrono::minutes CountingInterval{1};

    explicit Connections(std::chrono::milliseconds countingInterval = CountingInterval);
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    /// Cuts what is still open.
    ~Connections();

    /// Runs `serve` on a new thread, or refuses it. Only the accepting thread calls this and `CutAll`.
    /// What `serve` throws is counted as a failure, and goes no further.
    void Start(Action serve);
    /// Names the socket that the calling thread serves. False when the connection is refused: then it is cut.
    bool Watch(int socket);
    /// Counts a connection that was cut for being too slow, or refused.
    void CountCut();
    /// Counts a connection that ended on the failure that is being handled, which the log names. Throws nothing.
    void CountFailure() noexcept;
    /// Ends every connection, however slow its client, and waits for the threads.
    void CutAll();

private:
    /// Runs `serve`, counting what it throws.
    void Run(const Action& serve) noexcept;
    /// Runs `serve` here, with its socket cut the moment it is named, so that the connection ends at once.
    void Refuse(const Action& serve) noexcept;
    void Forget();
    /// Logs what is not counted yet, if the last count is old enough or this is the last; otherwise has it logged
    /// once the interval is over. Called with the lock held.
    void Count(bool isLast = false);
    /// The counting thread's work: waits until what is left can be logged.
    void CountWhenDue();

    std::mutex _lock;
    std::condition_variable _cutting;
    /// Duplicates, because the server closes its own descriptor unannounced and the number may be used again.
    std::map<std::thread::id, int> _sockets;
    bool _isCut = false;
    /// Since the last count in the log, which was at `_counted`.
    int _cuts = 0;
    int _failures = 0;
    std::string _lastFailure;
    std::optional<std::chrono::steady_clock::time_point> _counted;
    std::chrono::milliseconds _countingInterval;
    /// Runs only while a count waits for its interval to end.
    std::thread _counter;
    bool _isCounting = false;
    std::list<std::future<void>> _threads;
};

} // namespace dusk
