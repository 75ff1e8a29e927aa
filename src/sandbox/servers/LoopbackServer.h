#pragma once

#include "sandbox/servers/Admission.h"
#include "sandbox/servers/Exchange.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace dusk {

/// An HTTPS server that only this machine can reach. While nobody is connected it is two sleeping threads: one that
/// accepts connections, and one that logs how many were cut or failed.
class LoopbackServer {
public:
    /// The certificate is good for this zone's pull zone, "duskmirror.localhost", and for "localhost".
    static constexpr const char* Zone = "duskmirror";

    /// Runs on the connection's own thread, once the request is in whole. A failure, a std::exception, is answered with
    /// status 500 and counted in the log; anything else that it throws ends the connection without an answer.
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;
    using Admission = dusk::Admission;
    using Patience = dusk::Patience;

    /// `folder` keeps the certificate and its key, which are made when they are missing or damaged.
    /// Port 0 takes any free one. Throws when the port or the folder cannot be used.
    LoopbackServer(const std::filesystem::path& folder, int port, Handler handler, Admission admission);
    /// Lets in what its handler is given, up to the largest body.
    LoopbackServer(const std::filesystem::path& folder, int port, Handler handler);
    /// Cuts the open connections and waits only for the handlers that are running.
    ~LoopbackServer();

    /// "localhost:PORT".
    const std::string& Host() const { return _host; }
    /// The PEM file that a client must trust.
    const std::filesystem::path& Certificate() const { return _certificate; }

private:
    class Listener;

    std::filesystem::path _certificate;
    std::string _host;
    std::unique_ptr<Listener> _listener;
};

} // namespace dusk
