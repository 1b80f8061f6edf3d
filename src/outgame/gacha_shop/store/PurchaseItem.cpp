/*
 * Turns a product of the store service into a PurchaseItem and answers questions about it.
 * ToPurchaseItem parses the product's JSON description, then asks Orvane for the platform's price,
 * and gives nothing when either fails. The accessors for the goods read through Goods, which puts
 * default values in place of a missing goods row, so callers need not check for one.
 */
#include "outgame/gacha_shop/store/PurchaseItem.h"

#include "engine/codec/Json.h"
#include "framework/Orvane.h"
#include "masterdata/enums/ItemCategory.h"
#include "platform/store/Store.h"
#include "util/extensions/StringEx.h"
#include "util/serialization/JsonDotNetSerializer.h"

namespace Tamsel::Shop {

namespace {
// Goods returns a reference, so its fallback has to outlive the call.
const StoreItemMaster NoGoods{};
} // namespace

const StoreItemMaster& PurchaseItem::Goods() const {
    return Info.StoreItemMaster ? *Info.StoreItemMaster : NoGoods;
}

std::string PurchaseItem::Name() const {
    return StringEx::ReplaceNewLine(Info.Name);
}

std::string PurchaseItem::Caption() const {
    return StringEx::ReplaceNewLine(Info.Caption);
}

// The return type is the enum. The method's name hides it only in class scope, which is why the
// header has to write Tamsel::RecommendType.
RecommendType PurchaseItem::RecommendType() const {
    return Goods().RecommendType;
}

StoreItemLimitType PurchaseItem::LimitType() const {
    return Goods().LimitType;
}

int PurchaseItem::GemNum() const {
    return Goods().CompensationNum;
}

int PurchaseItem::ItemId() const {
    return Goods().ItemId;
}

int PurchaseItem::ItemNum() const {
    return Goods().ItemNum;
}

ItemCategory PurchaseItem::ItemCategory() const {
    return Goods().ItemCategory;
}

int PurchaseItem::DisplayOrder() const {
    return Goods().DispOrder;
}

bool PurchaseItem::IsRecommended() const {
    return Goods().IsRecommend;
}

std::string PurchaseItem::ToString() const {
    return fmt::format("Name={}, Caption={}, Price={}, IsRecommended={}, RamainingNum={}", Name(), Caption(), Price,
                       IsRecommended(), RemainingNum());
}

std::optional<PurchaseItem> ProductInfoEx::ToPurchaseItem(const KestroFW::ProductInfo& product) {
    ExtraProductInfo info;
    try {
        info = JsonDotNetSerializer::Deserialize<ExtraProductInfo>(product.info);
    } catch (const std::exception& error) {
        // One damaged description costs that product alone, not the whole list.
        Log::Warning("The product {} has no readable description: {}", product.productId, error.what());
        return std::nullopt;
    }
    const auto metadata = KestroFW::Orvane::GetProductInfo(product.productId);
    if (!metadata) {
        return std::nullopt;
    }
    // This is a copy, since info is moved into the result below. Without a goods row the icon id
    // is made from default values.
    const StoreItemMaster goods = info.StoreItemMaster ? *info.StoreItemMaster : StoreItemMaster{};
    Log::Info("IconId={}", goods.IconId);
    // Price is the platform's localized text, not a number to calculate with.
    return PurchaseItem{.ProductId = product.productId,
                        .PlatformProductId = product.platformProductId,
                        .Price = metadata->localizedPriceString,
                        .IconItemID = Tamsel::ItemID(goods.ItemCategory, goods.ItemId),
                        .Info = std::move(info)};
}

} // namespace Tamsel::Shop
