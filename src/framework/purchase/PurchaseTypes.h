#pragma once

// What the shop sees of purchasing.

#include "Prelude.h"
#include "framework/OrvaneStatus.h"

namespace KestroFW {

ENUM(PurchaseFeatureState, int32_t, None, Loading, Ready, Reloading, Closed);

ENUM(PurchaseError, int32_t, Offline, FailedToBoot, UnavailableProduct, AlreadyPurchasing, TicketGetError,
     PurchasingError, DeployError, Store_Initialize_AppNowKnown, Store_Initialize_NoProductsAvailable,
     Store_Initialize_PurchasingUnavailable, Store_Purchase_PurchasingUnavailable,
     Store_Purchase_ExistingPurchasePending, Store_Purchase_ProductUnavailable, Store_Purchase_SignatureInvalid,
     Store_Purchase_UserCancelled, Store_Purchase_PaymentDeclined, Store_Purchase_Unknown,
     Store_Purchase_DuplicateTransaction, UnknownError);

/// One product as the game server offers it.
struct ProductInfo {
    std::string productId;

    /// Its id in the platform's store.
    std::string platformProductId;
    bool isAvailableToThisPlayer = false;

    /// The game's own description; the framework does not look into it.
    std::string info;
    RECORD(ProductInfo, productId, platformProductId, isAvailableToThisPlayer, info);
};

struct ProductInfos {
    std::vector<ProductInfo> productInfos;
    std::string extraInfo;
    RECORD(ProductInfos, productInfos, extraInfo);
};

/// (purchase id)
using PurchaseSucceeded = Action<const std::string&>;

/// (purchase id, error, reason, status)
using PurchaseFailed = Action<const std::string&, PurchaseError, const std::string&, OrvaneStatus>;

/// Hears whether purchasing has become ready. An implementation must be Trackable.
class IPurchaseReadyListener {
public:
    virtual ~IPurchaseReadyListener() = default;
    virtual void OnPurchaseReady() = 0;
    virtual void OnPurchaseReadyFailed(PurchaseError err, const std::string& reason, OrvaneStatus status) = 0;
};

} // namespace KestroFW
