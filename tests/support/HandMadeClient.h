#pragma once

#include <openssl/ssl.h>
#include <sys/time.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dusk {

/// Long enough for a busy machine, short of the minute that a server may wait for a client.
inline constexpr timeval ClientPatience{.tv_sec = 20};

/// A TCP connection to a loopback port that a test may also want to see refused: it fails only by what it then
/// receives. Its reads and writes give up after `ClientPatience`.
int ConnectTo(int port);

/// The resident memory of this process.
std::size_t Resident();
/// How many sockets this process has open. Unlike a count of every descriptor, it is not moved by the pipes and files
/// that a library or a sanitizer opens for a moment on a thread of its own.
std::size_t OpenSockets();

/// Speaks TLS by hand, so that a request can stop after its head, or never end. It trusts any certificate.
class HandMadeClient {
public:
    explicit HandMadeClient(int port);
    HandMadeClient(const HandMadeClient&) = delete;
    HandMadeClient& operator=(const HandMadeClient&) = delete;
    ~HandMadeClient();

    bool IsOpen() const { return _isOpen; }

    /// False once the server no longer takes what is sent.
    bool Send(std::string_view text);
    /// The first line of the answer, or what came of it before the connection ended.
    std::string StatusLine();
    /// Reads until the connection ends. False when the client's patience ran out first.
    bool AwaitEnd();

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> _connection{SSL_new(_context.get()), SSL_free};
    int _socket;
    bool _isOpen = false;
};

} // namespace dusk
