#include "pack/core/Outcome.h"

#include <openssl/sha.h>

namespace Pack {

std::string HashOf(std::string_view bytes) {
    std::array<uint64_t, SHA256_DIGEST_LENGTH / sizeof(uint64_t)> digest{};
    SHA256(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), reinterpret_cast<uint8_t*>(digest.data()));
    return fmt::format("{:016x}{:016x}", digest[0], digest[1]);
}

Blob Blob::Of(std::string bytes) {
    return {HashOf(bytes), bytes.size(), std::move(bytes)};
}

} // namespace Pack
