/*
 * Gives server tests a bare TLS client on the local machine, which can send any text and stop at
 * any point, along with counts of this process's memory and sockets. A failed handshake or send
 * marks the client as closed, and later sends then fail without touching the connection.
 */
#include "support/HandMadeClient.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace dusk {

int ConnectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // With these limits a silent server makes a read give up, which `AwaitEnd` tells from a closed
    // connection.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &ClientPatience, sizeof ClientPatience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &ClientPatience, sizeof ClientPatience);
    return connection;
}

std::size_t Resident() {
    std::ifstream statistics("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statistics >> pages >> resident;
    // The system counts in pages: 1000 pages of 4096 bytes make 4,096,000.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t OpenSockets() {
    std::size_t sockets = 0;
    for (const std::filesystem::directory_entry& open : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closed;
        // A descriptor that closes during the walk yields an empty path and counts as none.
        sockets += std::filesystem::read_symlink(open.path(), closed).native().starts_with("socket:") ? 1 : 0;
    }
    return sockets;
}

HandMadeClient::HandMadeClient(int port) : _socket(ConnectTo(port)) {
    SSL_set_fd(_connection.get(), _socket);
    SSL_set_tlsext_host_name(_connection.get(), "localhost");
    _isOpen = SSL_connect(_connection.get()) == 1;
}

HandMadeClient::~HandMadeClient() {
    close(_socket);
    // OpenSSL keeps its errors per thread, so leftovers could distort the next connection's
    // results.
    ERR_clear_error();
}

bool HandMadeClient::Send(std::string_view text) {
    _isOpen = _isOpen && SSL_write(_connection.get(), text.data(), static_cast<int>(text.size())) > 0;
    return _isOpen;
}

std::string HandMadeClient::StatusLine() {
    // Single bytes leave the rest of the answer unread. If the connection ends early, the part
    // received so far is returned.
    std::string line;
    char next = 0;
    while (!line.ends_with("\r\n") && SSL_read(_connection.get(), &next, 1) == 1) {
        line += next;
    }
    return line;
}

bool HandMadeClient::AwaitEnd() {
    std::array<char, 4096> received{};
    for (;;) {
        // Cleared so that an old EAGAIN is not mistaken for a timeout of this read.
        errno = 0;
        const int size = SSL_read(_connection.get(), received.data(), static_cast<int>(received.size()));
        if (size <= 0) {
            const bool isLate = errno == EAGAIN || errno == EWOULDBLOCK;
            ERR_clear_error();
            return !isLate;
        }
    }
}

} // namespace dusk
