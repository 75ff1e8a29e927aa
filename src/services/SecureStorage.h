#pragma once

#include "engine/core/RunContext.h"

#include <optional>
#include <string>

namespace dusk {

/// Keeps credentials unreadable at rest, under a key that belongs to this installation.
class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;

    /// A printable text that is safe to store in place of the credential. Throws when there is no key to be had.
    virtual std::string Protect(const std::string& credential) = 0;

    /// The credential behind a stored text. A text that `Protect` did not make is a credential that was stored plain,
    /// and comes back as it is. Empty when the text is damaged or was protected by another installation.
    virtual std::optional<std::string> Reveal(const std::string& stored) = 0;
};

inline ISecureStorage& SecureStorage() {
    return Service<ISecureStorage>();
}

} // namespace dusk
