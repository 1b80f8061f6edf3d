#pragma once

#include "engine/reflect/Record.h"

namespace Platform::Store {

/// The store's word that a product was paid for. The store signs it with a key that the game's server knows too, so
/// that a receipt that the store did not give, or one changed since, is refused as a real store's server would.
struct Receipt {
    std::string store;
    std::string storeProductId;
    std::string transactionId;
    /// HMAC-SHA256 of the three fields above, each followed by a line break, in lower-case hexadecimal.
    std::string signature;
    RECORD(Receipt, store, storeProductId, transactionId, signature);
};

/// The signature that the store gives this receipt under that key.
std::string SignatureOf(const Receipt& receipt, std::string_view key);

/// Whether the receipt bears the store's signature under that key; an empty key signs nothing.
bool IsSigned(const Receipt& receipt, std::string_view key);

} // namespace Platform::Store
