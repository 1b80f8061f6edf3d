#pragma once

#include "engine/reflect/Record.h"

namespace Platform::Store {

/// The store's word that a product was paid for. No money is behind it, so it bears no signature.
struct Receipt {
    std::string store;
    std::string storeProductId;
    std::string transactionId;
    RECORD(Receipt, store, storeProductId, transactionId);
};

} // namespace Platform::Store
