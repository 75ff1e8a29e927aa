#include "sandbox/servers/LoopbackServer.h"

#include "engine/core/Log.h"
#include "sandbox/crypto/ServerIdentity.h"
#include "sandbox/servers/Connections.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <httplib.h>

#include <charconv>
#include <csignal>
#include <limits>

namespace dusk {
namespace {

constexpr const char* LoopbackAddress = "127.0.0.1";
constexpr const char* AnyPath = R"([\s\S]*)";
constexpr std::chrono::seconds ClientPatience(60);
/// The status "100 Continue".
constexpr int LeaveToSend = 100;

ServerRequest Translate(const httplib::Request& received, Bytes body) {
    ServerRequest request{.Method = received.method, .Path = received.path, .Body = std::move(body)};
    for (const auto& [name, value] : received.headers) {
        std::string& values = request.Headers[boost::to_lower_copy(name)];
        values += values.empty() ? value : "," + value;
    }
    return request;
}

/// The length that the client announced; 0 when it announced none, as with a chunked body.
std::size_t AnnouncedLength(const httplib::Request& request) {
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (failure == std::errc::result_out_of_range) {
        return std::numeric_limits<std::size_t>::max();
    }
    return length;
}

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
        WatchConnections();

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
        // The library polls a connection that is kept alive a hundred times a second.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_read_timeout(ClientPatience);
        set_write_timeout(ClientPatience);
        set_payload_max_length(_admission.LargestBody);
        // By default it would share its port with any other server that asks for it.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void Route() {
        const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
            if (auto refusal = Refusal(request)) {
                Send(std::move(*refusal), response);
                return;
            }
            Bytes body;
            bool isTooLarge = false;
            const bool isWhole = !request.is_multipart_form_data() && read([&](const char* data, std::size_t size) {
                isTooLarge = body.size() + size > _admission.LargestBody;
                if (!isTooLarge) {
                    body.append(data, size);
                }
                return !isTooLarge;
            });
            Send(isWhole      ? Answer(Translate(request, std::move(body)))
                 : isTooLarge ? ServerAnswer{ServerAnswer::PayloadTooLarge}
                              : ServerAnswer{ServerAnswer::BadRequest},
                 response);
        };
        Post(AnyPath, withBody);
        Put(AnyPath, withBody);
        Get(AnyPath, [this](const httplib::Request& request, httplib::Response& response) {
            Send(Answer(Translate(request, {})), response);
        });
        // A client that asks leave to send its body gets the refusal in place of the leave.
        set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
            auto refusal = Refusal(request);
            if (!refusal) {
                return LeaveToSend;
            }
            Send(std::move(*refusal), response);
            return response.status;
        });
    }

    /// Decided on the headers alone.
    std::optional<ServerAnswer> Refusal(const httplib::Request& request) const {
        if (AnnouncedLength(request) > _admission.LargestBody) {
            return ServerAnswer{ServerAnswer::PayloadTooLarge};
        }
        if (!_admission.Check) {
            return std::nullopt;
        }
        try {
            return _admission.Check(Translate(request, {}));
        } catch (const std::exception& failure) {
            Log::Warning("A local service failed to look at a request: {}", Log::Describe(failure));
            return ServerAnswer{ServerAnswer::InternalError};
        }
    }

    /// The start of the handshake is the one place where the library lets a connection's socket be seen.
    void WatchConnections() {
        new_task_queue = [this] { return new ConnectionQueue(_connections); };
        SSL_CTX_set_app_data(ssl_context(), &_connections);
        SSL_CTX_set_info_callback(ssl_context(), [](const SSL* connection, int stage, int) {
            if (stage & SSL_CB_HANDSHAKE_START) {
                static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)))
                    ->Watch(SSL_get_fd(connection));
            }
        });
    }

    ServerAnswer Answer(const ServerRequest& request) const {
        try {
            return _handler(request);
        } catch (const std::exception& failure) {
            Log::Warning("A local service failed to answer: {}", Log::Describe(failure));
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
