#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace dusk {

/// A port on loopback that takes every connection. While it is shut it holds them without a byte, as a server does
/// whose TLS never starts; once it is open, it carries each new connection both ways to the target port.
class TcpRelay {
public:
    /// Throws when no port can be had.
    explicit TcpRelay(int targetPort);
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;
    /// Cuts every connection.
    ~TcpRelay();

    int Port() const { return _port; }
    /// The connections taken so far.
    int Accepted() const { return _accepted; }
    void Open() { _isOpen = true; }

private:
    void Accept();
    void Carry(int client);

    int _targetPort;
    int _listening = -1;
    int _port = 0;
    std::atomic<bool> _isOpen = false;
    std::atomic<int> _accepted = 0;
    std::mutex _lock;
    /// Every socket of a connection, held or carried, so that the end can cut them all.
    std::vector<int> _sockets;
    std::vector<std::thread> _carriers;
    std::thread _accepting;
};

} // namespace dusk
