#include "platform/store/Receipt.h"

#include "engine/format/Strings.h"
#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>

namespace Platform::Store {

std::string SignatureOf(const Receipt& receipt, std::string_view key) {
    return Engine::Strings::ToHex(Crypto::HmacSha256(
        key, fmt::format("{}\n{}\n{}\n", receipt.store, receipt.storeProductId, receipt.transactionId)));
}

bool IsSigned(const Receipt& receipt, std::string_view key) {
    const std::string expected = SignatureOf(receipt, key);
    return !key.empty() && receipt.signature.size() == expected.size() &&
           CRYPTO_memcmp(receipt.signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace Platform::Store
