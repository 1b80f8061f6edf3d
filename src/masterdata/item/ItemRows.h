#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ItemUseEnumsFwd.h"

#include <string>

namespace Tamsel {

/// An item's name, description and selling price.
struct RefItemMaster {
    ItemCategory CategoryId{};
    int ItemId = 0;
    int16_t PriceId = 0;
    std::string Name;
    std::string Caption;

    RECORD(RefItemMaster, CategoryId, ItemId, PriceId, Name, Caption);
};

/// One of the things that selling one piece gives.
struct ItemPriceMaster {
    int16_t PriceId = 0;
    uint8_t Id = 0;
    ItemCategory ExchangeCategory{};
    int ExchangeId = 0;
    int ExchangeNum = 0;

    RECORD(ItemPriceMaster, PriceId, Id, ExchangeCategory, ExchangeId, ExchangeNum);
};

/// A badge for the player's profile. Rarity and rank choose its icon.
struct EmblemItemMaster {
    int EmblemId = 0;
    EmblemRarity Rarity{};
    int Rank = 0;
    std::string Caption;

    RECORD(EmblemItemMaster, EmblemId, Rarity, Rank, Caption);
};

/// A rule by which the server turns one item into another.
struct ItemUseCategoryMaster {
    Tamsel::UseCategory UseCategory{};
    ItemCategory CategoryId{};
    int Value1 = 0;
    ItemCategory ChangeCategoryId{};
    int ItemId = 0;
    int Value2 = 0;

    RECORD(ItemUseCategoryMaster, UseCategory, CategoryId, Value1, ChangeCategoryId, ItemId, Value2);
};

/// The outfit that a dress item unlocks.
struct DressItemMaster {
    int DressItemId = 0;
    int CharaId = 0;
    uint8_t DressId = 0;

    RECORD(DressItemMaster, DressItemId, CharaId, DressId);
};

/// The passport that an item stands for.
struct ItemPassportMaster {
    int ItemId = 0;
    int PassportId = 0;
    int TotalNum = 0;
    int UseNum = 0;
    std::string GiftCaption;

    RECORD(ItemPassportMaster, ItemId, PassportId, TotalNum, UseNum, GiftCaption);
};

/// One of the things that a passport gives.
struct ItemPassportSetMaster {
    int PassportId = 0;
    int SetId = 0; ///< 1 is what it gives at once.
    int GroupId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(ItemPassportSetMaster, PassportId, SetId, GroupId, ItemCategory, ItemId, ItemNum);
};

/// One of the things in a package.
struct PackageItemMaster {
    int PackageItemId = 0;
    uint8_t Index = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(PackageItemMaster, PackageItemId, Index, ItemCategory, ItemId, ItemNum);
};

/// A place where an item is used, found or sold.
struct ItemLinkMaster {
    ItemCategory CategoryId{};
    int ItemId = 0;
    int16_t LinkId = 0;
    std::string Path;
    uint8_t Kind = 0; ///< An ItemLinkType.

    RECORD(ItemLinkMaster, CategoryId, ItemId, LinkId, Path, Kind);
};

} // namespace Tamsel
