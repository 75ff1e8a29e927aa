#pragma once

#include <filesystem>
#include <string>

namespace dusk {

/// The PEM files of a server's self-signed certificate and of its key, which only their owner can read.
struct ServerIdentity {
    explicit ServerIdentity(const std::filesystem::path& folder)
        : Certificate(folder / "certificate.pem"), Key(folder / "key.pem") {}

    /// Writes a new key, and a certificate for localhost and `zone`.localhost.
    void Renew(const std::string& zone) const;

    std::filesystem::path Certificate;
    std::filesystem::path Key;
};

} // namespace dusk
