#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "masterdata/enums/QuestEnumsFwd.h"

namespace Tamsel {

/// One of the things that an enemy may leave behind.
struct DropGroupMaster {
    int DropGroupId = 0;
    int SerialNumber = 0;
    int Rate = 0;
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int Count = 0;
    int ChestId = 0;
    int Special = 0;

    RECORD(DropGroupMaster, DropGroupId, SerialNumber, Rate, ItemCategoryId, ItemId, Count, ChestId, Special);
};

/// A chest that an enemy may leave behind; the first two columns are the key.
struct EnemyDropMaster {
    int EnemyId = 0;
    int SerialNumber = 0;
    int ChestId = 0;
    int Rate = 0;

    RECORD(EnemyDropMaster, EnemyId, SerialNumber, ChestId, Rate);
};

/// The look of a chest.
struct ChestRarityMaster {
    int ChestId = 0;
    Tamsel::Rarity Rarity{};

    RECORD(ChestRarityMaster, ChestId, Rarity);
};

/// An item found in a quest.
struct QuestDropMaster {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    int SerialNumber = 0;
    Tamsel::QuestDropType QuestDropType{};
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int Count = 0;

    RECORD(QuestDropMaster, GroupId, StageId, QuestId, SerialNumber, QuestDropType, ItemCategoryId, ItemId, Count);
};

/// The three steps by which equipment draws its abilities: a drop, its tables, and an ability of each.
struct AbilityLotteryMaster {
    int LottoId = 0;
    int DropId = 0;
    int Rate = 0;

    RECORD(AbilityLotteryMaster, LottoId, DropId, Rate);
};

struct AbilityDropMaster {
    int DropId = 0;
    int OrderId = 0;
    int TableId = 0;

    RECORD(AbilityDropMaster, DropId, OrderId, TableId);
};

struct AbilityTableMaster {
    int TableId = 0;
    int AbilityId = 0;
    int Level = 0;
    int Rate = 0;

    RECORD(AbilityTableMaster, TableId, AbilityId, Level, Rate);
};

/// The lottery that a range of results in a shared battle earns.
struct MultiRewardMaster {
    int RewardId = 0;
    MultiRewardGroupType GroupType{};
    int RangeFrom = 0;
    int RangeTo = 0;
    int LottoId = 0;

    RECORD(MultiRewardMaster, RewardId, GroupType, RangeFrom, RangeTo, LottoId);
};

/// The steps from that lottery to an item: a drop, its boxes, and the content of each.
struct MultiLotteryMaster {
    int LottoId = 0;
    int DropId = 0;
    int Rate = 0;

    RECORD(MultiLotteryMaster, LottoId, DropId, Rate);
};

struct MultiBoxDropMaster {
    int DropId = 0;
    int OrderId = 0;
    int BoxId = 0;
    int Count = 0;

    RECORD(MultiBoxDropMaster, DropId, OrderId, BoxId, Count);
};

struct MultiItemBoxMaster {
    int BoxId = 0;
    MultiItemBoxType ItemBoxType{};
    int ContentId = 0;

    RECORD(MultiItemBoxMaster, BoxId, ItemBoxType, ContentId);
};

struct MultiBoxContentMaster {
    int ContentId = 0;
    int RowNo = 0;
    ItemCategory Category{};
    int ItemId = 0;
    int Num = 0;
    int Special = 0;
    int Rate = 0;

    RECORD(MultiBoxContentMaster, ContentId, RowNo, Category, ItemId, Num, Special, Rate);
};

} // namespace Tamsel
