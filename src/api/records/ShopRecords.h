#pragma once

#include "api/records/OwnedItemRecords.h"
#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// The request of GetShopList (not sent).
struct ShopListRequest {
    RECORD(ShopListRequest);
};

/// One shop; GetShopList answers with an array of them.
struct ShopInfo {
    int ShopId = 0;
    int64_t RemainTime = 0;

    RECORD(ShopInfo, ShopId, RemainTime);
};

/// The request of GetShopProductList (path value).
struct ShopRequest {
    int ShopId = 0;

    RECORD(ShopRequest, ShopId);
};

/// One product of a shop tab.
struct ShopResponseProductData {
    uint8_t TabId = 0;
    int16_t ProductId = 0;
    int RemainNum = 0;
    int64_t RemainTime = 0;

    RECORD(ShopResponseProductData, TabId, ProductId, RemainNum, RemainTime);
};

/// The answer of GetShopProductList.
struct ShopResponse {
    int ShopId = 0;
    Engine::Nullable<std::vector<ShopResponseProductData>> Prodacts;

    RECORD(ShopResponse, ShopId, Prodacts);
};

/// The request of BuyShopItem.
struct ShopBuyRequest {
    int ShopId = 0;
    uint8_t TabId = 0;
    int16_t ProductId = 0;
    int Num = 0;

    RECORD(ShopBuyRequest, ShopId, TabId, ProductId, Num);
};

/// The answer of BuyShopItem.
struct ShopBuyResponse : BaseResponse {
    bool SendGift = false;
    int16_t EquipItemLimit = 0;
    std::shared_ptr<ShopResponseProductData> ChangeProduct;
    Engine::Nullable<std::vector<UserItemDataResponse>> Buys;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;
    Engine::Nullable<std::vector<UserPCDataResponse>> PCs;
    Engine::Nullable<std::vector<UserGroupMachinaResponse>> GroupMachinas;
    Engine::Nullable<std::vector<UserEquipItemDataResponse>> Equips;
    Engine::Nullable<std::vector<UserDressResponse>> Dresses;

    DERIVED_RECORD(ShopBuyResponse, BaseResponse, SendGift, EquipItemLimit, ChangeProduct, Buys, Items, PCs,
                   GroupMachinas, Equips, Dresses);
};

} // namespace Tamsel
