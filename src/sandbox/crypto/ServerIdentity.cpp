/*
 * Makes a P-256 key and a self-signed certificate for it, and writes both as PEM files. Renew has
 * Certify fill in and sign the certificate before it writes either file, so a failure up to that
 * point leaves the former pair in place. OpenSSL's failures are turned into exceptions by
 * ExpectCrypto.
 */
#include "sandbox/crypto/ServerIdentity.h"

#include "engine/io/Files.h"
#include "sandbox/crypto/OpenSsl.h"
#include "sandbox/crypto/Secrets.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace dusk {
namespace {

// The certificate never leaves this machine, and a wrong clock must not lock the player out of their own game.
constexpr const char* ValidFrom = "19700101000000Z";
constexpr const char* ValidUntil = "99991231235959Z";

// `value` is in OpenSSL's configuration syntax, where a leading "critical," marks the extension as
// critical. The certificate stores a copy, so the extension made here is freed on return; -1
// appends it.
bool AddExtension(X509* certificate, int id, const std::string& value) {
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
    return X509_add_ext(certificate, extension.get(), -1) == 1;
}

/// A trust store finds certificates by name, so each gets one of its own.
bool NameUniquely(X509* certificate) {
    const std::string text = "Duskmirror local services " + SecretText({16});
    // This points into the certificate, which keeps ownership, so it must not be freed and adding
    // to it changes the certificate itself.
    X509_NAME* name = X509_get_subject_name(certificate);
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Unsigned(text), -1, -1, 0) == 1 &&
           X509_set_issuer_name(certificate, name) == 1;
}

void Certify(X509* certificate, EVP_PKEY* key, const std::string& zone) {
    // Signing has to stay last, because the signature covers the fields set before it. It returns
    // the signature's size, hence the test for more than 0 where the others give 1. For the zone
    // "game", the certificate names localhost and game.localhost.
    ExpectCrypto(X509_set_version(certificate, X509_VERSION_3) == 1 &&
                     ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) == 1 &&
                     ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), ValidFrom) == 1 &&
                     ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), ValidUntil) == 1 &&
                     NameUniquely(certificate) && X509_set_pubkey(certificate, key) == 1 &&
                     AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
                     AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,DNS:" + zone + ".localhost") &&
                     X509_sign(certificate, key, EVP_sha256()) > 0,
                 "make a certificate");
}

template <class Writer>
void WritePem(const std::filesystem::path& file, Writer write) {
    // The text is encoded in memory first, so a failed encoding does not touch the file.
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    ExpectCrypto(write(memory.get()) == 1, "encode a certificate or its key");
    char* text = nullptr;
    // `text` points into the memory that the BIO owns, so the BIO has to live until the file is
    // written.
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    WriteFileAtomically(file, {text, size}, FileAccess::OwnerOnly);
}

} // namespace

void ServerIdentity::Renew(const std::string& zone) const {
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    Certify(certificate.get(), key.get(), zone);

    WritePem(Key,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(Certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

} // namespace dusk
