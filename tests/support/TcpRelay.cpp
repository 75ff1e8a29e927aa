/*
 * Relays TCP connections on loopback, with one thread that accepts and one more for each carried
 * connection. Accept records a client and, if the relay is open at that moment, has Carry connect
 * it to the target and start a thread that runs Pump. A client taken while the relay is shut stays
 * held even after Open. The sockets of connections are closed only in the destructor, once the
 * threads that use them have ended.
 */
#include "support/TcpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace dusk {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::system_error LastError(const char* what) {
    return {errno, std::generic_category(), what};
}

bool SendAll(int socket, const char* bytes, ssize_t size) {
    while (size > 0) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that
        // has gone into an error result; otherwise SIGPIPE could end the whole process.
        const ssize_t sent = ::send(socket, bytes, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        size -= sent;
    }
    return true;
}

/// Copies what either side sends to the other, until either hangs up.
void Pump(int one, int other) {
    std::array<pollfd, 2> sides{{{.fd = one, .events = POLLIN}, {.fd = other, .events = POLLIN}}};
    std::array<char, 16384> buffer{};
    for (;;) {
        // There is no timeout, so an idle pair waits here until a side hangs up or the destructor
        // shuts the sockets down.
        if (::poll(sides.data(), sides.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        for (std::size_t side = 0; side < sides.size(); ++side) {
            // A hang-up or an error sets `revents` as well, not only data; the read then gives 0
            // or less and ends the pump.
            if (sides[side].revents == 0) {
                continue;
            }
            const ssize_t received = ::recv(sides[side].fd, buffer.data(), buffer.size(), 0);
            if (received <= 0 || !SendAll(sides[1 - side].fd, buffer.data(), received)) {
                return;
            }
        }
    }
}

} // namespace

TcpRelay::TcpRelay(int targetPort) : _targetPort(targetPort), _listening(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    // Port 0 lets the system pick a free port, and getsockname reads back which one it was.
    if (_listening < 0 || ::bind(_listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listening, SOMAXCONN) != 0 ||
        ::getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Taken before the close, which could overwrite errno.
        const std::system_error failure = LastError("cannot listen on loopback");
        if (_listening >= 0) {
            ::close(_listening);
        }
        throw failure;
    }
    _port = ntohs(address.sin_port);
    _accepting = std::thread([this] { Accept(); });
}

TcpRelay::~TcpRelay() {
    ::shutdown(_listening, SHUT_RDWR);
    // The shutdown makes the blocked accept fail, so the thread ends. Joining it first matters: it
    // is what adds to both lists, so they cannot change during the steps below.
    _accepting.join();
    ::close(_listening);
    {
        const std::scoped_lock held(_lock);
        // Shut down but not yet closed: this wakes the pumps, while a closed number could be
        // reused under a thread that still holds it.
        for (const int socket : _sockets) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }
    for (std::thread& carrier : _carriers) {
        carrier.join();
    }
    for (const int socket : _sockets) {
        ::close(socket);
    }
}

void TcpRelay::Accept() {
    for (;;) {
        const int client = ::accept(_listening, nullptr, nullptr);
        if (client < 0) {
            // An interrupted call or a client that gave up early says nothing about the listening
            // socket, so accepting goes on.
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        ++_accepted;
        const std::scoped_lock held(_lock);
        // Recorded before the relay's state is looked at, so that held clients are cut at the end
        // too.
        _sockets.push_back(client);
        if (_isOpen) {
            Carry(client);
        }
    }
}

// Runs with `_lock` held by Accept, and must not take it again. If the target cannot be reached,
// the client is hung up on, and its socket stays listed for the destructor to close.
void TcpRelay::Carry(int client) {
    const int target = ::socket(AF_INET, SOCK_STREAM, 0);
    if (target < 0) {
        ::shutdown(client, SHUT_RDWR);
        return;
    }
    _sockets.push_back(target);
    const sockaddr_in address = Loopback(_targetPort);
    if (::connect(target, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::shutdown(client, SHUT_RDWR);
        return;
    }
    _carriers.emplace_back([client, target] {
        Pump(client, target);
        ::shutdown(client, SHUT_RDWR);
        ::shutdown(target, SHUT_RDWR);
    });
}

} // namespace dusk
