#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ShopEnums.h"

#include <string>

namespace Tamsel {

/// What a product of the store gives, and to whom it is offered.
struct StoreItemMaster {
    int ProductId = 0;
    int CompensationNum = 0; ///< Paid gems.
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;
    int IconId = 0;
    StoreItemLimitType LimitType{};
    int LimitNum = 0;
    StoreItemAppearType AppearType{};
    int AppearValue = 0;
    bool IsRecommend = false;
    Tamsel::RecommendType RecommendType{};
    int DispOrder = 0;

    RECORD(StoreItemMaster, ProductId, CompensationNum, ItemCategory, ItemId, ItemNum, IconId, LimitType, LimitNum,
           AppearType, AppearValue, IsRecommend, RecommendType, DispOrder);
};

/// A product as the platform's store knows it.
struct StoreProductMaster {
    int ProductId = 0;
    std::string PlatformProductId;
    int Price = 0;
    std::string Name;
    std::string Caption;
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;

    RECORD(StoreProductMaster, ProductId, PlatformProductId, Price, Name, Caption, From, To);
};

} // namespace Tamsel
