#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace dusk {

/// The server's end of one TLS connection, where every wait for the client has a deadline. A socket that is shut down
/// from another thread ends the wait at once.
class TlsChannel {
public:
    using Clock = std::chrono::steady_clock;

    /// Makes the socket non-blocking, and owns neither it nor the context.
    TlsChannel(SSL_CTX* context, int socket);
    TlsChannel(const TlsChannel&) = delete;
    TlsChannel& operator=(const TlsChannel&) = delete;
    ~TlsChannel();

    /// The handshake. False when it fails or is not over by the deadline.
    bool Accept(Clock::time_point deadline);
    /// Some bytes into `room`, as many as have come; 0 once the client has ended, failed or missed the deadline.
    std::size_t Read(std::span<char> room, Clock::time_point deadline);
    /// All of `bytes`, waiting for the client to take them for no longer than `budget`, which the waits use up.
    bool Write(std::string_view bytes, Clock::duration& budget);
    /// Tells the client that nothing more is coming, without waiting for it.
    void Close();

    /// Whether the client has kept a wait beyond its deadline or budget.
    bool IsLate() const { return _isLate; }
    int Socket() const { return _socket; }

private:
    /// Repeats `step`, an OpenSSL call on the connection, until it succeeds or fails, or the deadline passes.
    template <class Step>
    bool Drive(Step step, Clock::time_point deadline);

    std::unique_ptr<SSL, void (*)(SSL*)> _connection;
    int _socket;
    bool _isLate = false;
};

} // namespace dusk
