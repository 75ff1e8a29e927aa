#pragma once

#include "engine/core/Action.h"

#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace dusk {

/// A server's open connections. Each has a thread for as long as it lasts, and all can be cut at once.
class Connections {
public:
    /// Runs `serve` on a new thread. Only the accepting thread calls this and `CutAll`.
    void Start(Action serve);
    /// Names the socket that the calling thread serves.
    void Watch(int socket);
    /// Ends every connection, however slow its client, and waits for the threads.
    void CutAll();

private:
    void Forget();

    std::mutex _lock;
    /// Duplicates, because the server closes its own descriptor unannounced and the number may be used again.
    std::map<std::thread::id, int> _sockets;
    bool _isCut = false;
    std::list<std::future<void>> _threads;
};

} // namespace dusk
