#pragma once

#include "sandbox/servers/LoopbackServer.h"
#include "services/Deployment.h"
#include "support/TempFolder.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace dusk {

/// A real HTTPS server on loopback that answers as the test says, well or badly, and records what it was asked.
///
///     Provide<Deployment>(Server.Settings());
///     Http().TrustCertificate(Server.Settings().TrustedCertificate);
///     Server.On("/content/", {{.Status = 500}, TestServer::Cut("bytes"), {.Body = "bytes"}});
class TestServer {
public:
    static constexpr const char* ServiceSecret = "made-up-service-secret";

    TestServer();
    ~TestServer();

    /// Has the CDN, the probe page and the save service here, with made-up secrets.
    Deployment Settings() const;
    std::string Url(const std::string& path) const { return "https://" + _server.Host() + path; }
    int Port() const;

    /// Requests whose path contains `pathPart` get these answers in turn, and then the last one again.
    /// The newest rule that fits holds. Without one the probe page, "/", is there and everything else is not.
    void On(std::string pathPart, std::vector<ServerAnswer> answers);
    /// The same with a handler, which runs on a thread of the server until the server is destroyed: what it uses must
    /// outlive the server, so a fixture declares the server after it.
    void Handle(std::string pathPart, LoopbackServer::Handler handler);

    /// Promises the whole body, sends half of it and hangs up.
    static ServerAnswer Cut(Bytes body);
    /// Sends half of the body, and the rest only after `Resume`.
    ServerAnswer Stalled(Bytes body);
    /// Says nothing, not even a status, until `Resume`, and then answers as `then` does.
    LoopbackServer::Handler Silent(LoopbackServer::Handler then);
    void Resume();

    /// The requests so far whose path contains `pathPart`.
    std::vector<ServerRequest> Requests(const std::string& pathPart = {}) const;

private:
    struct Rule {
        std::string PathPart;
        LoopbackServer::Handler Answer;
    };

    ServerAnswer Answer(const ServerRequest& request);
    void AwaitResume();

    mutable std::mutex _lock;
    std::condition_variable _resumed;
    bool _isResumed = false;
    std::vector<Rule> _rules;
    std::vector<ServerRequest> _requests;
    TempFolder _folder;
    LoopbackServer _server;
};

} // namespace dusk
