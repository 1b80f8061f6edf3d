#pragma once

#include "outgame/gacha_shop/store/PurchaseItem.h"

namespace Tamsel::Shop {

/// One request for the products on offer: readies purchasing and hands over the products that can be shown, in
/// their display order.
class PurchaseReady final : public Trackable, public KestroFW::IPurchaseReadyListener {
public:
    using Succeeded = Action<std::vector<PurchaseItem>>;
    using Failed = Action<KestroFW::PurchaseError>;

    /// The framework hears one listener, the latest.
    void Start(Succeeded onSucceeded, Failed onFailed);

    void OnPurchaseReady() override;
    void OnPurchaseReadyFailed(KestroFW::PurchaseError error, const std::string& reason,
                               KestroFW::OrvaneStatus status) override;

    /// The products that have a price in the platform's store, sorted by display order; equals keep their order.
    static std::vector<PurchaseItem> ToItems(const std::vector<KestroFW::ProductInfo>& products);

private:
    Succeeded _onSucceeded;
    Failed _onFailed;
};

/// One purchase through the framework's router.
namespace PurchaseBuy {
void Start(const std::string& platformProductId, const std::string& productId, Action<> onSucceeded,
           Action<KestroFW::PurchaseError> onFailed);
} // namespace PurchaseBuy

} // namespace Tamsel::Shop
