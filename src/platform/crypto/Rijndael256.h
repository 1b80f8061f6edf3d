#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Crypto {

/// Rijndael with a 256-bit key and a 256-bit block, in CBC mode with PKCS#7 padding. AES fixed the block at 128 bits,
/// so no common library has this variant. Failures throw Crypto::Error.
class Rijndael256 {
public:
    static constexpr size_t BlockSize = 32;

    explicit Rijndael256(std::string_view key);

    std::string EncryptCbc(std::string_view plain, std::string_view iv) const;
    std::string DecryptCbc(std::string_view cipher, std::string_view iv) const;

private:
    using Block = std::array<uint8_t, BlockSize>;
    static constexpr int Rounds = 14;

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

    std::array<Block, Rounds + 1> _roundKeys;
};

} // namespace Platform::Crypto
