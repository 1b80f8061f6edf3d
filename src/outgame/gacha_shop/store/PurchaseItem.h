#pragma once

#include "framework/purchase/PurchaseTypes.h"
#include "masterdata/dto/ExtraProductInfo.h"
#include "masterdata/item/ItemID.h"

namespace Tamsel::Shop {

/// One product that the store offers this player, with the price that the platform's store gives it.
struct PurchaseItem {
    std::string ProductId;
    std::string PlatformProductId;
    std::string Price;
    Tamsel::ItemID IconItemID;
    ExtraProductInfo Info;

    std::string Name() const;
    std::string Caption() const;
    Tamsel::RecommendType RecommendType() const;
    StoreItemLimitType LimitType() const;
    int GemNum() const;
    int ItemId() const;
    int ItemNum() const;
    Tamsel::ItemCategory ItemCategory() const;
    int DisplayOrder() const;
    bool IsRecommended() const;
    int RemainingNum() const { return Info.RemainNum; }
    int64_t RemainingTime() const { return Info.RemainTime; }

    std::string ToString() const;

private:
    const StoreItemMaster& Goods() const;
};

namespace ProductInfoEx {

/// Empty for a product that the platform's store does not describe, or whose own description cannot be read.
std::optional<PurchaseItem> ToPurchaseItem(const KestroFW::ProductInfo& product);

} // namespace ProductInfoEx

} // namespace Tamsel::Shop
