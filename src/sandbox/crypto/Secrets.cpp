/*
 * Draws random bytes from OpenSSL, spells them as hexadecimal groups and compares secrets. A
 * failed draw throws, so the zeros that fill the buffer at first are not handed out as a secret.
 */
#include "sandbox/crypto/Secrets.h"

#include "engine/core/Digest.h"
#include "sandbox/crypto/OpenSsl.h"

#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <vector>

namespace dusk {

Bytes SecretBytes(std::size_t count) {
    Bytes bytes(count, '\0');
    ExpectCrypto(RAND_bytes(Writable(bytes.data()), static_cast<int>(count)) == 1, "draw random bytes");
    return bytes;
}

std::string SecretText(std::initializer_list<std::size_t> groups) {
    std::vector<std::string> texts;
    for (const std::size_t digits : groups) {
        // One byte gives two digits: {8, 4} draws 4 and then 2 bytes.
        texts.push_back(ToHex(SecretBytes(digits / 2)));
    }
    return fmt::format("{}", fmt::join(texts, "-"));
}

bool IsSameSecret(std::string_view offered, std::string_view expected) {
    return offered.size() == expected.size() && CRYPTO_memcmp(offered.data(), expected.data(), expected.size()) == 0;
}

} // namespace dusk
