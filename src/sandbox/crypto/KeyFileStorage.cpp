/*
 * Seals credentials into text and opens them again with a key kept in a file. Protect makes the
 * key if there is no usable one, while Reveal never makes one and gives nothing without it. Both
 * go through RunCipher, and both rely on the same layout of nonce, tag and cipher text.
 */
#include "sandbox/crypto/KeyFileStorage.h"

#include "engine/core/Digest.h"
#include "engine/io/Files.h"
#include "sandbox/crypto/OpenSsl.h"
#include "sandbox/crypto/Secrets.h"

#include <openssl/evp.h>

namespace dusk {
namespace {

/// Followed by the Base64 text of the nonce, the tag and the cipher text.
constexpr std::string_view Marker = "aes-gcm:";
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum class Direction { Decrypt, Encrypt };

/// Encrypting fills in `tag`; decrypting checks it, and gives nothing when it does not match.
std::optional<Bytes> RunCipher(Direction direction, const Bytes& key, const Bytes& nonce, Bytes& tag, Bytes text) {
    const bool encrypts = direction == Direction::Encrypt;
    const auto cipher = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // The order matters: decrypting needs the expected tag before the final step, which checks it,
    // and encrypting can read the tag only after that step. The first failure stops the chain.
    const bool succeeded =
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, Unsigned(key), Unsigned(nonce), encrypts) == 1 &&
        (encrypts || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
        EVP_CipherUpdate(cipher.get(), Writable(text.data()), &written, Unsigned(text),
                         static_cast<int>(text.size())) == 1 &&
        EVP_CipherFinal_ex(cipher.get(), Writable(text.data() + written), &written) == 1 &&
        (!encrypts || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
    // GCM keeps the length, so the text is overwritten in place. When the tag does not match, the
    // decrypted bytes are dropped.
    return succeeded ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace

std::string KeyFileStorage::Protect(const std::string& credential) {
    std::optional<Bytes> key = StoredKey();
    if (!key) {
        // A key file of the wrong length also leads here and is replaced, after which texts sealed
        // under the former key can no longer be revealed.
        key = SecretBytes(KeySize);
        WriteFileAtomically(_keyFile, *key, FileAccess::OwnerOnly);
    }
    // GCM must not see the same nonce twice under one key, so each call draws a new one.
    const Bytes nonce = SecretBytes(NonceSize);
    Bytes tag(TagSize, '\0');
    const auto sealed = RunCipher(Direction::Encrypt, *key, nonce, tag, credential);
    ExpectCrypto(sealed.has_value(), "encrypt a credential");
    // A credential of 20 bytes becomes 12 + 16 + 20 = 48 bytes, which is 64 Base64 characters
    // after the marker.
    return std::string(Marker) + ToBase64(nonce + tag + *sealed);
}

std::optional<std::string> KeyFileStorage::Reveal(const std::string& stored) {
    if (!stored.starts_with(Marker)) {
        return stored;
    }
    const std::optional<Bytes> key = StoredKey();
    const std::optional<Bytes> sealed = FromBase64(stored.substr(Marker.size()));
    // Keeps the substr calls below in range: 12 + 16 = 28 bytes is the least, with an empty cipher
    // text.
    if (!key || !sealed || sealed->size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    Bytes tag = sealed->substr(NonceSize, TagSize);
    return RunCipher(Direction::Decrypt, *key, sealed->substr(0, NonceSize), tag, sealed->substr(NonceSize + TagSize));
}

std::optional<Bytes> KeyFileStorage::StoredKey() const {
    Bytes key = std::filesystem::exists(_keyFile) ? ReadFile(_keyFile) : Bytes();
    return key.size() == KeySize ? std::optional(std::move(key)) : std::nullopt;
}

} // namespace dusk
