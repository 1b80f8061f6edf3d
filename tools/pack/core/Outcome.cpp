/*
 * Names bytes by the first 16 bytes of their SHA-256.
 */
#include "pack/core/Outcome.h"

#include "engine/format/Strings.h"
#include "platform/crypto/Crypto.h"

namespace Pack {

std::string HashOf(std::string_view bytes) {
    constexpr size_t HashBytes = 16;
    return Engine::Strings::ToHex(Platform::Crypto::Sha256(bytes).substr(0, HashBytes));
}

Blob Blob::Of(std::string bytes) {
    // Braced initializers run left to right, so hash and size are taken before the move.
    return {HashOf(bytes), bytes.size(), std::move(bytes)};
}

} // namespace Pack
