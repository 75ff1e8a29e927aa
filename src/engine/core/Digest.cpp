/*
 * Wraps OpenSSL's one-shot digests and its block Base64 coder, with Boost for hex. OpenSSL writes
 * straight into strings sized beforehand, so each size must cover what the call writes.
 */
#include "engine/core/Digest.h"

#include <boost/algorithm/hex.hpp>
#include <openssl/evp.h>

#include <stdexcept>

namespace dusk {
namespace {

unsigned char* Unsigned(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

Bytes Digest(const EVP_MD* kind, std::string_view bytes) {
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Unsigned(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error(std::string("This system does not offer ") + EVP_MD_get0_name(kind));
    }
    return digest;
}

} // namespace

Bytes Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

Bytes Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The encoder also writes a zero after them, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Unsigned(text), Unsigned(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Unsigned(bytes), Unsigned(text), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    // The decoder counts padding as data, and lets stray padding and white space pass.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    // Encoding again also refuses non-zero spare bits: "TR==" decodes to "M", which encodes as
    // "TQ==".
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    boost::algorithm::hex_lower(bytes, std::back_inserter(text));
    return text;
}

} // namespace dusk
