#pragma once

#include "platform/crypto/Rijndael256.h"

namespace KestroFW {

/// Turns text into Base64 cipher text and back, under a key that it was made with.
class IEncryption {
public:
    virtual ~IEncryption() = default;
    virtual std::string Encrypt(std::string_view text) const = 0;
    virtual std::string Decrypt(std::string_view text) const = 0;
};

/// Protection's salted format under one passphrase.
class AES final : public IEncryption {
public:
    explicit AES(std::string passphrase) : _encryptionKey(std::move(passphrase)) {}

    std::string Encrypt(std::string_view text) const override;
    std::string Decrypt(std::string_view text) const override;

private:
    std::string _encryptionKey;
};

/// Rijndael with a 256-bit block, so the key and the IV both have 32 bytes.
class AES256 final : public IEncryption {
public:
    AES256(std::string_view keyBytes, std::string ivBytes) : _rijndael(keyBytes), _IVBytes(std::move(ivBytes)) {}

    std::string Encrypt(std::string_view text) const override;
    std::string Decrypt(std::string_view text) const override;

private:
    Platform::Crypto::Rijndael256 _rijndael;
    std::string _IVBytes;
};

} // namespace KestroFW
