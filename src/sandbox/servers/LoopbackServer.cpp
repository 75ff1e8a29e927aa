#include "sandbox/servers/LoopbackServer.h"

#include "engine/core/Log.h"
#include "sandbox/crypto/ServerIdentity.h"
#include "sandbox/servers/Connections.h"
#include "sandbox/servers/RequestReader.h"
#include "sandbox/servers/TlsChannel.h"

#include <arpa/inet.h>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <csignal>
#include <sstream>

namespace dusk {
namespace {

namespace http = boost::beast::http;

constexpr const char* LoopbackAddress = "127.0.0.1";
constexpr const char* AnyPath = R"([\s\S]*)";
constexpr int HttpVersion = 11;

/// The request that the library answers on this thread, as the handlers are given it. The library itself is given
/// only the method, because it acts on any header it is given: it inflates a body by its `Content-Encoding`, builds
/// each range of a `Range` in memory, parses a form by its `Content-Type` and compresses the answer.
thread_local const ServerRequest* answering = nullptr;

/// Names the request that the library answers on this thread, for as long as it is held.
class Answering {
public:
    explicit Answering(const ServerRequest& request) { answering = &request; }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;
    ~Answering() { answering = nullptr; }
};

/// The request as the library is given it.
std::string LibraryRequest(const ServerRequest& request) {
    return fmt::format("{} / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", request.Method);
}

/// A refusal, whole, as the client is to read it before the connection ends.
std::string RefusalText(const ServerAnswer& answer) {
    http::response<http::string_body> response(static_cast<http::status>(answer.Status), HttpVersion, answer.Body);
    response.set(http::field::content_type, answer.ContentType);
    if (answer.Status == ServerAnswer::MethodNotAllowed) {
        response.set(http::field::allow, ServedMethods);
    }
    response.keep_alive(false);
    response.prepare_payload();
    std::ostringstream text;
    text << response;
    return std::move(text).str();
}

/// Gives the library its request, and sends its answer on the channel.
class ReadRequestStream final : public httplib::Stream {
public:
    ReadRequestStream(std::string request, TlsChannel& client, TlsChannel::Clock::duration budget)
        : _request(std::move(request)), _client(client), _budget(budget) {}

    bool is_readable() const override { return _read < _request.size(); }
    bool is_writable() const override { return !_client.IsLate(); }

    ssize_t read(char* into, std::size_t size) override {
        const std::size_t taken = std::min(size, _request.size() - _read);
        std::copy_n(_request.data() + _read, taken, into);
        _read += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return _client.Write({bytes, size}, _budget) ? static_cast<ssize_t>(size) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return _client.Socket(); }

private:
    template <class Query>
    void Address(Query query, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (query(_client.Socket(), reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) != nullptr) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    std::string _request;
    std::size_t _read = 0;
    TlsChannel& _client;
    TlsChannel::Clock::duration _budget;
};

void Send(ServerAnswer answer, httplib::Response& response) {
    response.status = answer.Status;
    if (!answer.Location.empty()) {
        response.set_header("Location", answer.Location);
    }
    if (!answer.Midway) {
        response.set_header("Content-Type", answer.ContentType);
        response.body = std::move(answer.Body);
        return;
    }
    response.set_content_provider(answer.Body.size(), answer.ContentType,
                                  [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      const std::size_t half = answer.Body.size() / 2;
                                      return sink.write(answer.Body.data(), half) && answer.Midway() &&
                                             sink.write(answer.Body.data() + half, answer.Body.size() - half);
                                  });
}

/// Gives the library's jobs, one for each accepted connection, to `Connections`.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(Connections& connections) : _connections(connections) {}

    void enqueue(std::function<void()> serve) override { _connections.Start(std::move(serve)); }
    void shutdown() override { _connections.CutAll(); }

private:
    Connections& _connections;
};

} // namespace

class LoopbackServer::Listener final : public httplib::SSLServer {
public:
    Listener(const ServerIdentity& identity, LoopbackServer::Handler handler, LoopbackServer::Admission admission)
        : SSLServer(identity.Certificate.c_str(), identity.Key.c_str()),
          _handler(std::move(handler)),
          _admission(std::move(admission)) {}

    // `stop` does nothing until the accepting thread has got going, so it cannot be relied on here.
    ~Listener() override {
        const int listening = svr_sock_.exchange(INVALID_SOCKET);
        if (_accepting.joinable()) {
            ::shutdown(listening, SHUT_RDWR);
            _accepting.join();
            close(listening);
        }
    }

    bool HasIdentity() const { return is_valid() && SSL_CTX_check_private_key(ssl_context()) == 1; }

    /// Returns the port that was taken.
    int Start(int port) {
        Tune();
        Route();
        QueueConnections();

        const int taken = port == 0                             ? bind_to_any_port(LoopbackAddress)
                          : bind_to_port(LoopbackAddress, port) ? port
                                                                : -1;
        if (taken < 0) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", LoopbackAddress, port));
        }
        // The library leaves room for five waiting connections, and a sixth would lose a second.
        ::listen(svr_sock_, SOMAXCONN);
        _accepting = std::thread([this] { Guarded([this] { listen_after_bind(); }); });
        return taken;
    }

private:
    void Tune() {
        // A client that hangs up in mid-answer must not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        set_tcp_nodelay(true);
        // Without this, a failure inside the library would be answered with 500 and its text in a header.
        set_exception_handler([](const httplib::Request&, httplib::Response&, std::exception_ptr failure) {
            std::rethrow_exception(std::move(failure));
        });
        // By default it would share its port with any other server that asks for it.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void Route() {
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            Send(Answer(*answering), response);
        };
        Post(AnyPath, answer);
        Put(AnyPath, answer);
        Get(AnyPath, answer);
    }

    void QueueConnections() {
        new_task_queue = [this] { return new ConnectionQueue(_connections); };
    }

    /// Runs on the connection's thread. The request is read here, within the admission's bounds and deadlines, and
    /// only a request that came whole and was let in reaches the library. Whatever happens, a failure included, the
    /// connection is ended and its socket closed; what fails, in the library as well, is counted and not answered.
    bool process_and_close_socket(socket_t socket) override {
        const auto start = TlsChannel::Clock::now();
        try {
            if (_connections.Watch(socket)) {
                Serve(socket, start);
            }
        } catch (...) {
            _connections.CountFailure();
        }
        ::shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    void Serve(int socket, TlsChannel::Clock::time_point start) {
        TlsChannel client(ssl_context(), socket);
        Reading reading;
        if (client.Accept(start + _admission.Wait.Head)) {
            reading = ReadRequest(client, _admission, start);
        }
        TlsChannel::Clock::duration budget = _admission.Wait.Answer;
        if (reading.Refusal) {
            client.Write(RefusalText(*reading.Refusal), budget);
        } else if (reading.Request) {
            ReadRequestStream request(LibraryRequest(*reading.Request), client, budget);
            bool isClosed = false;
            const Answering answered(*reading.Request);
            process_request(request, true, isClosed, [](httplib::Request&) {});
        }
        if (client.IsLate()) {
            _connections.CountCut();
            return;
        }
        client.Close();
    }

    ServerAnswer Answer(const ServerRequest& request) {
        try {
            return _handler(request);
        } catch (const std::exception&) {
            _connections.CountUnanswered();
            return {ServerAnswer::InternalError};
        }
    }

    LoopbackServer::Handler _handler;
    LoopbackServer::Admission _admission;
    Connections _connections;
    std::thread _accepting;
};

LoopbackServer::LoopbackServer(const std::filesystem::path& folder, int port, Handler handler, Admission admission) {
    const ServerIdentity identity(std::filesystem::absolute(folder));
    _listener = std::make_unique<Listener>(identity, handler, admission);
    if (!_listener->HasIdentity()) {
        // The failed attempt left errors on this thread, where the next TLS call would take them for its own.
        ERR_clear_error();
        std::filesystem::create_directories(folder);
        identity.Renew(Zone);
        _listener = std::make_unique<Listener>(identity, std::move(handler), std::move(admission));
    }
    if (!_listener->HasIdentity()) {
        throw std::runtime_error(fmt::format("cannot use the certificate in {}", folder.string()));
    }
    _certificate = identity.Certificate;
    _host = fmt::format("localhost:{}", _listener->Start(port));
}

LoopbackServer::LoopbackServer(const std::filesystem::path& folder, int port, Handler handler)
    : LoopbackServer(folder, port, std::move(handler), Admission()) {}

LoopbackServer::~LoopbackServer() = default;

} // namespace dusk
