#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <string>

namespace Tamsel {

/// One rarity of a lottery, with its weight.
struct GachaLotterySetMaster {
    int LotterySetId = 0;
    int Id = 0;
    int PrizeSetId = 0;
    int Weight = 0;
    Tamsel::Rarity Rarity{};
    std::string TableTitle;
    std::string DetailTitle;

    RECORD(GachaLotterySetMaster, LotterySetId, Id, PrizeSetId, Weight, Rarity, TableTitle, DetailTitle);
};

/// One prize of a rarity, with its weight.
struct GachaPrizeSetMaster {
    int PrizeSetId = 0;
    int Id = 0;
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int ItemNum = 0;
    int Weight = 0;

    RECORD(GachaPrizeSetMaster, PrizeSetId, Id, ItemCategoryId, ItemId, ItemNum, Weight);
};

/// An extra that comes with a draw.
struct GachaBonusMaster {
    int GachaId = 0;
    int SetID = 0;
    int PatternId = 0;
    int BonusID = 0;
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int Num = 0;
    int Parent = 0;
    int Weight = 0;

    RECORD(GachaBonusMaster, GachaId, SetID, PatternId, BonusID, ItemCategoryId, ItemId, Num, Parent, Weight);
};

/// A paragraph of a gacha's rate page.
struct GachaRateCaptionMaster {
    int GachaId = 0;
    int OrderId = 0;
    std::string Caption;

    RECORD(GachaRateCaptionMaster, GachaId, OrderId, Caption);
};

} // namespace Tamsel
