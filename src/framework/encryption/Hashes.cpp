/*
 * Computes HMAC digests with the platform's crypto and gives them out as raw bytes, hexadecimal or
 * URL-safe Base64.
 */
#include "framework/encryption/Hashes.h"

#include "engine/format/Strings.h"
#include "framework/encryption/ConvertUtil.h"
#include "platform/crypto/Crypto.h"

namespace KestroFW {

std::string HeaderSafeSHA256::ComputeHashFor(std::string_view text) const {
    // The 32 raw bytes are encoded, not their hexadecimal form, which gives 43 characters.
    return ConvertUtil::ToUrlSafeBase64String(SHA_2::Sha256Bytes(text, _encryptionKey));
}

bool HeaderSafeSHA256::Verify(std::string_view text, std::string_view signature) const {
    // The encoded texts are compared, so a signature that carries padding does not match.
    return Platform::Crypto::SameSecret(ComputeHashFor(text), signature);
}

std::string SHA_2::Sha256Bytes(std::string_view text, std::string_view key) {
    // The platform takes the key first. Both arguments are string views, so the compiler would not
    // notice a swap.
    return Platform::Crypto::HmacSha256(key, text);
}

std::string SHA_2::Sha256Hex(std::string_view text, std::string_view key) {
    return Engine::Strings::ToHex(Sha256Bytes(text, key));
}

std::string SHA_2::Sha512Bytes(std::string_view text, std::string_view key) {
    return Platform::Crypto::HmacSha512(key, text);
}

std::string SHA_2::Sha512Hex(std::string_view text, std::string_view key) {
    return Engine::Strings::ToHex(Sha512Bytes(text, key));
}

} // namespace KestroFW
