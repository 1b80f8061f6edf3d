#pragma once

#include "Prelude.h"
#include "api/records/ShopRecords.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/shop/ShopRows.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel::Shop {

class ShopUI;

/// One product of a shop tab as its list node and its confirmation show it.
class IShopItemParam {
public:
    virtual ~IShopItemParam() = default;
    virtual int Id() const = 0;
    virtual bool PickUp() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Caption() const = 0;
    /// 0 for a product without a limit.
    virtual int LimitNum() const = 0;
    virtual int RemainNum() const = 0;
    virtual ShopItemLimitType RemainType() const = 0;
    virtual int64_t LimitUnixTime() const = 0;
    virtual std::optional<ItemID> PriceItem() const = 0;
    virtual std::shared_ptr<const Sprite> PriceImage() const = 0;
    virtual int Price() const = 0;
    virtual Tamsel::ItemID ItemId() const = 0;
    virtual int ItemNum() const = 0;
};

/// A product of the server's list with its master row, paid with the item of the tab that its shop shows.
class ShopItemParam final : public IShopItemParam {
public:
    ShopItemParam(Ref<ShopUI> owner, std::shared_ptr<const ShopItemMaster> item, ShopResponseProductData product);

    int Id() const override { return Product.ProductId; }
    bool PickUp() const override { return Item->PickUp != 0; }
    std::string Name() const override;
    std::string Caption() const override;
    int LimitNum() const override { return Item->LimitType != ShopItemLimitType::Infinit ? Item->LimitNum : 0; }
    int RemainNum() const override { return Product.RemainNum; }
    ShopItemLimitType RemainType() const override { return Item->LimitType; }
    int64_t LimitUnixTime() const override { return Product.RemainTime; }
    std::optional<ItemID> PriceItem() const override;
    std::shared_ptr<const Sprite> PriceImage() const override;
    int Price() const override { return Item->Price; }
    Tamsel::ItemID ItemId() const override { return {Item->ItemCategory, Item->ItemId}; }
    int ItemNum() const override { return Item->ItemNum; }

    Ref<ShopUI> Owner;
    std::shared_ptr<const ShopItemMaster> Item;
    ShopResponseProductData Product;
    Tamsel::ItemID ProductItem;
};

} // namespace Tamsel::Shop
