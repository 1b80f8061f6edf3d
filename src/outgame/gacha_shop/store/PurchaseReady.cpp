/*
 * Readies purchasing through the framework and turns its answer into one callback, either a sorted
 * list of items or an error. Start registers the object as listener and then makes the request;
 * the answer comes back through one of the two handlers. A purchase in PurchaseBuy needs no
 * listener, since its callbacks travel with the call.
 */
#include "outgame/gacha_shop/store/PurchaseReady.h"

#include "framework/Orvane.h"

namespace Tamsel::Shop {

using namespace KestroFW;

void PurchaseReady::Start(Succeeded onSucceeded, Failed onFailed) {
    _onSucceeded = std::move(onSucceeded);
    _onFailed = std::move(onFailed);
    // Registered before the request, so that an answer given during the call already finds this
    // object and its callbacks.
    Orvane::PurchaseReadyListener() = *this;
    Orvane::Purchase_AttemptReady();
}

std::vector<PurchaseItem> PurchaseReady::ToItems(const std::vector<ProductInfo>& products) {
    std::vector<PurchaseItem> items;
    for (const ProductInfo& product : products) {
        if (auto item = ProductInfoEx::ToPurchaseItem(product)) {
            items.push_back(std::move(*item));
        }
    }
    // Items with display orders 5, 3, 5 come out as 3, 5, 5, the two fives as the framework listed
    // them.
    std::ranges::stable_sort(items, {}, &PurchaseItem::DisplayOrder);
    return items;
}

void PurchaseReady::OnPurchaseReady() {
    std::vector<PurchaseItem> items = ToItems(Orvane::Purchase_ProductInfos().productInfos);
    // Readiness with nothing to show counts as a failure, so the success callback never gets an
    // empty list.
    if (items.empty()) {
        if (_onFailed) {
            _onFailed(PurchaseError::Store_Initialize_NoProductsAvailable);
        }
        return;
    }
    if (_onSucceeded) {
        _onSucceeded(std::move(items));
    }
}

void PurchaseReady::OnPurchaseReadyFailed(PurchaseError error, const std::string& reason, OrvaneStatus status) {
    Log::Info("OnPurchaseReadyFailed:{}, {}, {}", EnumToString(error), reason, status.ToString());
    if (_onFailed) {
        _onFailed(error);
    }
}

void PurchaseBuy::Start(const std::string& platformProductId, const std::string& productId, Action<> onSucceeded,
                        Action<PurchaseError> onFailed) {
    Orvane::Purchase(
        platformProductId, productId, [onSucceeded](const std::string&) { onSucceeded(); },
        [onFailed, platformProductId](const std::string&, PurchaseError error, const std::string& reason,
                                      OrvaneStatus status) {
            Log::Info("Purchase Failed({}, {}, {}, {})", platformProductId, EnumToString(error), reason,
                      status.ToString());
            onFailed(error);
        });
}

} // namespace Tamsel::Shop
