/*
 * Encrypts text under a passphrase and decrypts it again. Each encryption draws a new salt,
 * derives the key and the IV from it and the passphrase, and stores the salt unencrypted after the
 * marker, so that decryption can derive the same pair. Under the Base64 lie 8 bytes of marker, 8
 * of salt and then the cipher text.
 */
#include "framework/encryption/Protection.h"

#include "engine/core/Log.h"
#include "engine/format/Utf.h"
#include "framework/encryption/Base64.h"
#include "platform/crypto/Crypto.h"

namespace KestroFW::Protection {
namespace {

using namespace Platform::Crypto;

constexpr std::string_view Marker = "Salted__";
constexpr size_t SaltSize = 8;

std::string NewSalt() {
    std::string salt;
    // Zero bytes are removed and replaced: if one of the eight is zero, the next turn draws one
    // more.
    while (salt.size() < SaltSize) {
        salt += RandomBytes(SaltSize - salt.size());
        std::erase(salt, '\0');
    }
    return salt;
}

void RequireArguments(std::string_view text, const char* textName, std::string_view key, std::string_view iv) {
    // The first empty argument, in this order, names the exception.
    if (const char* empty = text.empty() ? textName : key.empty() ? "key" : iv.empty() ? "iv" : nullptr) {
        throw std::invalid_argument(empty);
    }
}

} // namespace

std::string OpenSSLEncrypt(std::string_view plainText, std::string_view passphrase) {
    const std::string salt = NewSalt();
    const auto [key, iv] = DeriveKeyAndIV(passphrase, salt);
    return Base64::FromBytes(std::string(Marker) + salt + EncryptStringToBytesAes(plainText, key, iv));
}

std::string OpenSSLDecrypt(std::string_view encrypted, std::string_view passphrase) {
    try {
        const std::string bytes = Base64::ConvertToStr(encrypted);
        // Exactly 16 bytes pass this check, but leave an empty cipher text, which
        // DecryptStringFromBytesAes refuses.
        if (bytes.size() < Marker.size() + SaltSize) {
            throw Error("the text is too short");
        }
        const auto [key, iv] = DeriveKeyAndIV(passphrase, bytes.substr(Marker.size(), SaltSize));
        return DecryptStringFromBytesAes(bytes.substr(Marker.size() + SaltSize), key, iv);
    } catch (const std::exception& error) {
        // The marker and the salt name the text. The rest may hold credentials under a passphrase that every client
        // has.
        constexpr size_t NamingPrefix = 20;
        // Twenty Base64 digits decode to 15 bytes: the marker and seven bytes of the salt.
        Engine::Log::Error("Cannot decrypt \"{}...\": {}", encrypted.substr(0, NamingPrefix), error.what());
        throw;
    }
}

KeyAndIV DeriveKeyAndIV(std::string_view passphrase, std::string_view salt) {
    std::string material;
    // Each digest covers the one before it, the passphrase and the salt; the first has none before
    // it. At 16 bytes a digest, three turns fill a 32-byte key and a 16-byte IV.
    for (std::string digest; material.size() < AesKeySize + AesBlockSize; material += digest) {
        digest = Md5(digest.append(passphrase).append(salt));
    }
    return {material.substr(0, AesKeySize), material.substr(AesKeySize, AesBlockSize)};
}

std::string EncryptStringToBytesAes(std::string_view plainText, std::string_view key, std::string_view iv) {
    RequireArguments(plainText, "plainText", key, iv);
    return EncryptAesCbc(plainText, key, iv);
}

std::string DecryptStringFromBytesAes(std::string_view cipherText, std::string_view key, std::string_view iv) {
    RequireArguments(cipherText, "cipherText", key, iv);
    // A leading byte order mark is dropped, so a text encrypted with one comes back without it.
    return std::string(Engine::Utf::WithoutByteOrderMark(DecryptAesCbc(cipherText, key, iv)));
}

} // namespace KestroFW::Protection
