#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace dusk {

/// Throws, saying what could not be done, unless an OpenSSL call succeeded.
inline void ExpectCrypto(bool succeeded, std::string_view action) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("cannot {}", action));
    }
}

/// Takes over an object that OpenSSL has just made.
template <class T, class Release>
std::unique_ptr<T, Release> Own(T* made, Release release) {
    ExpectCrypto(made != nullptr, "make a cryptographic object");
    return {made, release};
}

inline const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Writable(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

} // namespace dusk
