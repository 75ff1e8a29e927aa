#include "sandbox/servers/TlsChannel.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <poll.h>

#include <cerrno>

namespace dusk {
namespace {

/// False when the deadline passes before the socket is ready for `events`. A socket that failed or was shut down counts
/// as ready, and the next call on it says so.
bool Await(int socket, short events, TlsChannel::Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TlsChannel::Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return true;
        }
    }
}

} // namespace

TlsChannel::TlsChannel(SSL_CTX* context, int socket) : _connection(SSL_new(context), SSL_free), _socket(socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    if (_connection) {
        SSL_set_fd(_connection.get(), socket);
    }
}

TlsChannel::~TlsChannel() {
    // What a failed call leaves on this thread would be taken by the next TLS call here for its own.
    ERR_clear_error();
}

template <class Step>
bool TlsChannel::Drive(Step step, Clock::time_point deadline) {
    if (!_connection) {
        return false;
    }
    for (;;) {
        ERR_clear_error();
        const int result = step(_connection.get());
        if (result == 1) {
            return true;
        }
        const int failure = SSL_get_error(_connection.get(), result);
        const short events = failure == SSL_ERROR_WANT_READ ? POLLIN : failure == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0) {
            return false;
        }
        if (!Await(_socket, events, deadline)) {
            _isLate = true;
            return false;
        }
    }
}

bool TlsChannel::Accept(Clock::time_point deadline) {
    return Drive(SSL_accept, deadline);
}

std::size_t TlsChannel::Read(std::span<char> room, Clock::time_point deadline) {
    std::size_t received = 0;
    const bool isRead =
        Drive([&](SSL* connection) { return SSL_read_ex(connection, room.data(), room.size(), &received); }, deadline);
    return isRead ? received : 0;
}

bool TlsChannel::Write(std::string_view bytes, Clock::duration& budget) {
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    const bool isSent =
        bytes.empty() ||
        Drive([&](SSL* connection) { return SSL_write_ex(connection, bytes.data(), bytes.size(), &sent); },
              start + budget);
    budget -= Clock::now() - start;
    return isSent;
}

void TlsChannel::Close() {
    if (_connection) {
        ERR_clear_error();
        SSL_shutdown(_connection.get());
    }
}

} // namespace dusk
