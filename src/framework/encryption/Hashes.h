#pragma once

#include <string>
#include <string_view>

namespace KestroFW {

/// A keyed digest, as text.
class IHash {
public:
    virtual ~IHash() = default;
    virtual std::string ComputeHashFor(std::string_view text) const = 0;
};

/// HMAC-SHA256 in URL-safe Base64: the form of every signature in a header.
class HeaderSafeSHA256 final : public IHash {
public:
    explicit HeaderSafeSHA256(std::string_view key) : _encryptionKey(key) {}

    std::string ComputeHashFor(std::string_view text) const override;
    bool Verify(std::string_view text, std::string_view signature) const;

private:
    std::string _encryptionKey;
};

/// HMAC digests, as bytes or as lower-case hexadecimal.
namespace SHA_2 {

std::string Sha256Bytes(std::string_view text, std::string_view key);
std::string Sha256Hex(std::string_view text, std::string_view key);
std::string Sha512Bytes(std::string_view text, std::string_view key);
std::string Sha512Hex(std::string_view text, std::string_view key);

} // namespace SHA_2
} // namespace KestroFW
