/*
 * Makes the secrets of a server once and keeps them in credentials.json, so that later starts on
 * the same folder present the same certificate and keys. LoadOrMake either reads that file and
 * fills in what an older one lacks, or has Make generate a key, sign a certificate with it and
 * draw the random values. OpenSSL objects are held by Owned, which frees them on exceptions as
 * well.
 */
#include "devserver/core/Credentials.h"

#include "engine/codec/Json.h"
#include "engine/format/Strings.h"
#include "framework/encryption/Base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/OpenSsl.h"
#include "platform/files/Files.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Tamsel::Server {
namespace {

using namespace Engine;
using namespace Platform;
using OpenSsl::Owned;

// Runs an OpenSSL writer against a memory BIO and returns what it wrote, be it PEM text or binary
// DER. A writer that reports failure becomes an exception.
template <class Write> std::string Written(Write write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    if (!write(memory.get())) {
        throw Crypto::Error("the server's certificate cannot be made");
    }
    // The pointer leads into the BIO's own buffer, so the bytes are copied into the result before
    // `memory` is freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    return {data, static_cast<size_t>(size)};
}

// Subject and issuer are the same name, which makes the certificate self-signed. Validity starts a
// day early, so a client whose clock runs somewhat behind still accepts it.
Owned<X509, X509_free> SelfSign(EVP_PKEY* key) {
    constexpr long Day = 24 * 60 * 60;
    constexpr long Lifetime = 3650 * Day;
    Owned<X509, X509_free> certificate(X509_new());
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -Day);
    X509_gmtime_adj(X509_getm_notAfter(x509), Lifetime);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, OpenSsl::In("Tamsel development server"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    // A client that connects by address compares it with the IP entries here, not with the common
    // name.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    // Signing comes last because the signature covers all the fields set before it. A key that
    // could not be generated arrives as null and is caught here, since Make does not test it.
    if (!key || !X509_add_ext(x509, hosts.get(), -1) || !X509_set_pubkey(x509, key) ||
        !X509_sign(x509, key, EVP_sha256())) {
        throw Crypto::Error("the server's certificate cannot be signed");
    }
    return certificate;
}

Credentials Make() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate = SelfSign(key.get());
    // The thumbprint is taken over the DER form, not over the PEM text that is stored.
    const std::string encoded = Written([&](BIO* out) { return i2d_X509_bio(out, certificate.get()); });
    return {
        .appSecret = NewSecret(),
        .contentAccess = NewAccessValue(),
        .certificate = Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
        .privateKey = Written(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
        .thumbprint = Crypto::CertificateThumbprint(encoded).value(),
        .storeKey = NewSecret(),
    };
}

} // namespace

Credentials Credentials::LoadOrMake(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "credentials.json";
    if (const std::optional<std::string> text = Files::Read(file)) {
        Credentials credentials;
        try {
            credentials = Json::Read<Credentials>(*text);
            // storeKey is left out of this test because an older file may lack it; it is filled in
            // below. An empty contentAccess is an error, while one of another form is replaced.
            if (credentials.appSecret.empty() || credentials.contentAccess.empty() || credentials.certificate.empty() ||
                credentials.privateKey.empty() || credentials.thumbprint.empty()) {
                throw CodecError("a secret is missing");
            }
        } catch (const CodecError& error) {
            throw std::runtime_error(fmt::format("The server's credentials {} cannot be read: {}. Move the file away "
                                                 "to make new ones; clients then need the new deployment file.",
                                                 file.string(), error.what()));
        }
        // A folder from before the access value took its present form, or before the store signed its receipts, gets
        // what it lacks; the rest stays.
        if (!IsAccessValue(credentials.contentAccess) || credentials.storeKey.empty()) {
            if (!IsAccessValue(credentials.contentAccess)) {
                credentials.contentAccess = NewAccessValue();
            }
            if (credentials.storeKey.empty()) {
                credentials.storeKey = NewSecret();
            }
            // Written only when something was added, so a complete file stays untouched.
            Files::WritePrivate(file, Json::Write(credentials));
        }
        return credentials;
    }
    Credentials credentials = Make();
    Files::WritePrivate(file, Json::Write(credentials));
    // A copy of the certificate alone, without its key, written only when the credentials are
    // first made.
    Files::Write(folder / "certificate.pem", credentials.certificate);
    return credentials;
}

std::string NewAccessValue() {
    return KestroFW::Base64::FromBytes(Crypto::RandomBytes(AccessValueBytes));
}

// Both tests are needed: 16 bytes encode to 24 characters, but 24 characters without padding
// decode to 18 bytes. Text that is not Base64 gives false.
bool IsAccessValue(std::string_view text) {
    try {
        return text.size() == KestroFW::Base64::FromBytes(std::string(AccessValueBytes, '\0')).size() &&
               KestroFW::Base64::ConvertToStr(text).size() == AccessValueBytes;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::string NewSecret() {
    constexpr size_t SecretBytes = 16;
    // Each byte becomes two hexadecimal digits, so 16 bytes give 32 characters.
    return Strings::ToHex(Crypto::RandomBytes(SecretBytes));
}

} // namespace Tamsel::Server
