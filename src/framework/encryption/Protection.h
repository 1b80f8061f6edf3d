#pragma once

#include <string>
#include <string_view>

/// The salted text format of `openssl enc -aes-256-cbc -md md5 -base64`, which the game server speaks.
namespace KestroFW::Protection {

struct KeyAndIV {
    std::string key;
    std::string iv;
};

std::string OpenSSLEncrypt(std::string_view plainText, std::string_view passphrase);

/// Logs and throws when the text is damaged or the passphrase is wrong.
std::string OpenSSLDecrypt(std::string_view encrypted, std::string_view passphrase);

KeyAndIV DeriveKeyAndIV(std::string_view passphrase, std::string_view salt);

// These throw std::invalid_argument with the name of an argument that is empty.
std::string EncryptStringToBytesAes(std::string_view plainText, std::string_view key, std::string_view iv);
std::string DecryptStringFromBytesAes(std::string_view cipherText, std::string_view key, std::string_view iv);

} // namespace KestroFW::Protection
