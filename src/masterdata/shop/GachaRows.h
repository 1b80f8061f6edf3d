#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ShopEnums.h"

#include <string>

namespace Tamsel {

/// A random draw.
struct GachaMaster {
    int GachaId = 0;
    std::string Name;
    GachaDisplayType DisplayType{};
    int DisplayOrder = 0;
    ItemCategory DispItemCategoryId{};
    int DispItemId = 0;
    int TestPageIndex = 0; ///< Its detail page on the test site.
    int PageIndex = 0;
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;

    RECORD(GachaMaster, GachaId, Name, DisplayType, DisplayOrder, DispItemCategoryId, DispItemId, TestPageIndex,
           PageIndex, From, To);
};

/// A featured prize.
struct GachaPickUpMaster {
    int GachaId = 0;
    int PatternId = 0;
    ItemCategory PickUpItemCategory{};
    int PickUpItemId = 0;
    std::string Nickname;

    RECORD(GachaPickUpMaster, GachaId, PatternId, PickUpItemCategory, PickUpItemId, Nickname);
};

/// One way to draw: what it costs and how often it is allowed.
struct GachaSetMaster {
    int GachaId = 0;
    int SetID = 0;
    int PatternId = 0;
    int Priority = 0;
    ItemCategory UseItemCategoryId{};
    int UseItemId = 0;
    int Need = 0;
    LimitKind Limit{};
    int LimitNum = 0;

    RECORD(GachaSetMaster, GachaId, SetID, PatternId, Priority, UseItemCategoryId, UseItemId, Need, Limit, LimitNum);
};

/// How many prizes a way of drawing takes from one lottery.
struct GachaContentMaster {
    int GachaId = 0;
    int SetID = 0;
    int PatternId = 0;
    int ContentId = 0;
    int LotterySetId = 0;
    int LotteryNum = 0;

    RECORD(GachaContentMaster, GachaId, SetID, PatternId, ContentId, LotterySetId, LotteryNum);
};

/// The odds of each build-up before the result. GachaId 0 serves every gacha without rows of its own.
struct GachaPrevMovieMaster {
    int GachaId = 0;
    Tamsel::Rarity Rarity{};
    bool IsSingle = false;
    int SpecialNumFrom = 0;
    int SpecialNumTo = 0; ///< Included in the range.
    int PerformLowRate = 0;
    int PerformMiddleRate = 0;
    int PerformHighRate = 0;
    int PickUpPerformRate = 0;
    int SpecialPerformRate = 0;

    RECORD(GachaPrevMovieMaster, GachaId, Rarity, IsSingle, SpecialNumFrom, SpecialNumTo, PerformLowRate,
           PerformMiddleRate, PerformHighRate, PickUpPerformRate, SpecialPerformRate);
};

/// The odds of each way to reveal a prize. GachaId 0 serves every gacha without rows of its own.
struct GachaFollowMovieMaster {
    int GachaId = 0;
    Tamsel::Rarity Rarity{};
    int BlueLightRate = 0;
    int GoldLightRate = 0;
    int RainbowLightRate = 0;
    int CutInRate = 0;

    RECORD(GachaFollowMovieMaster, GachaId, Rarity, BlueLightRate, GoldLightRate, RainbowLightRate, CutInRate);
};

/// The line shown as a prize is revealed.
struct GachaMovieWordMaster {
    int GachaId = 0;
    int ItemId = 0;
    std::string WordText;

    RECORD(GachaMovieWordMaster, GachaId, ItemId, WordText);
};

} // namespace Tamsel
