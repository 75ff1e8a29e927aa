#pragma once

#include "engine/core/Action.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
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
/// What happens to them is counted in the log, each kind in a line of its own, and one thread, which is there from the
/// start so that a count never waits for a thread to be made, logs what waits for its interval.
class Connections {
public:
    /// Enough for two games and a maker side by side; what the threads may hold is bounded by it.
    static constexpr std::size_t MaxThreads = 16;

    /// The log counts the connections that were cut, the requests that were not answered, and the connections that
    /// failed, at most this often, so that a client cannot flood it, and no later than this after the last of them.
    static constexpr std::chrono::minutes CountingInterval{1};

    /// Starts a connection's thread, or throws when none can be made.
    using Launcher = std::function<std::future<void>(Action work)>;
    /// Starts a thread of its own for the work.
    static std::future<void> LaunchThread(Action work);

    /// Throws when the counting thread cannot start.
    explicit Connections(std::chrono::milliseconds countingInterval = CountingInterval, Launcher launch = LaunchThread);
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
    /// Counts a request that its handler failed to answer, on the failure that is being handled, which the log names.
    void CountUnanswered() noexcept;
    /// Counts a connection that ended on the failure that is being handled, which the log names.
    void CountFailure() noexcept;
    /// Ends every connection, however slow its client, and waits for the threads.
    void CutAll();

private:
    /// What the log counts, in the order of its lines.
    enum Kind { Cut, Unthreaded, Unanswered, Failed, KindCount };

    /// Of one kind, since the last count in the log.
    struct Tally {
        int Count = 0;
        /// What the last of them failed on, if they fail.
        std::string Last;
    };

    /// Runs `serve`, counting what it throws.
    void Run(const Action& serve) noexcept;
    /// Runs `serve` here, with its socket cut the moment it is named, so that the connection ends at once.
    void Refuse(const Action& serve) noexcept;
    void Forget();
    /// Counts one of the kind, on the failure that is being handled.
    void CountOnFailure(Kind kind) noexcept;
    /// Logs what is not counted yet, if the last count is old enough or this is the last; otherwise has it logged
    /// once the interval is over. Called with the lock held.
    void Count(bool isLast = false);
    bool IsPending() const;
    /// The counting thread's work: waits for something to count, and until it can be logged.
    void CountWhenDue();

    std::mutex _lock;
    std::condition_variable _cutting;
    /// Duplicates, because the server closes its own descriptor unannounced and the number may be used again.
    std::map<std::thread::id, int> _sockets;
    bool _isCut = false;
    /// Since the last count in the log, which was at `_counted`.
    std::array<Tally, KindCount> _tallies;
    std::optional<std::chrono::steady_clock::time_point> _counted;
    std::chrono::milliseconds _countingInterval;
    Launcher _launch;
    std::list<std::future<void>> _threads;
    /// Last, as it uses all of the above.
    std::thread _counter;
};

} // namespace dusk
