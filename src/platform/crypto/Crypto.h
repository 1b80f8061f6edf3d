#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Cryptographic primitives. Bytes travel in strings. Usable from any thread.
namespace Platform::Crypto {

inline constexpr size_t AesKeySize = 32;
inline constexpr size_t AesBlockSize = 16;

/// A key of the wrong size, or cipher text that does not decrypt.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// From the system's secure generator.
std::string RandomBytes(size_t count);

std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
std::string HmacSha512(std::string_view key, std::string_view data);

/// Equality that takes the same time wherever the first difference lies.
bool SameSecret(std::string_view left, std::string_view right);

/// AES-256 in CBC mode with PKCS#7 padding.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

/// Authenticated encryption (AES-256-GCM) under a fresh nonce.
std::string Seal(std::string_view plain, std::string_view key);

/// Nothing when it was sealed with another key or has been changed.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

/// The SHA-1 of a DER certificate as lower-case hexadecimal; nothing when the bytes are no certificate.
std::optional<std::string> CertificateThumbprint(std::string_view encoded);

} // namespace Platform::Crypto
