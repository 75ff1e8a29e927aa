#pragma once

#include "engine/core/Bytes.h"
#include "services/SecureStorage.h"

#include <filesystem>

namespace dusk {

/// AES-256-GCM under a key that is made on first use and kept in a file that only its owner can read.
class KeyFileStorage final : public ISecureStorage {
public:
    explicit KeyFileStorage(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {}

    std::string Protect(const std::string& credential) override;
    std::optional<std::string> Reveal(const std::string& stored) override;

private:
    /// Empty when the file is missing or damaged.
    std::optional<Bytes> StoredKey() const;

    std::filesystem::path _keyFile;
};

} // namespace dusk
