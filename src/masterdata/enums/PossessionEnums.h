#pragma once

// How the player comes by items and spends them.
// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"

namespace Tamsel {

/// The places in what a new account starts with.
ENUM(InitialCategory, int32_t, DefaultCharacter1, DefaultCharacter2, DefaultCharacter3, DefaultCharacter4, DefaultGift1,
     DefaultGift2, DefaultItem1, DefaultItem2, DefaultItem3, DefaultItem4, DefaultItem5, DefaultItem6, DefaultItem7);

/// How the player came by something.
ENUM(PossessorAddReason, int32_t, None, Debug, Init = 100, CharaOverlap, Preinit, ProficiencyFirst, ProficiencyUp,
     EquipSaleChangeItem, PackageItemChange, LimitBreak, CharacterLevelup, LimitBreakItemSaleChangeItem,
     QuestMission = 201, QuestReward, MultiReward = 300, MultiReturn, GachaExec = 400, GachaAddRetry,
     GachaAddRetryInstall, LoginMission = 500, MissionClear, ShopBuy = 600, OverPossession = 700, StoreBuy = 800,
     ItemPassport = 900, ItemSell, Apology = 999);

/// What the player spent something on.
ENUM(PossessorUseReason, int32_t, Debug = 1, SkillTreeEnhance = 300, CharaAbilityEnhance, CharaRarityBreak,
     CharaStanceLevelup, CharaStanceSale, GachaExec = 400, EquipmentSale = 500, EquipmentEnhance, EquipmentLimitBreak,
     OpenStage = 600, OpenQuest, ContinueQuest, ShopBuy = 700, ItemPassport = 800, ItemSell);

/// Whether everything drawn or opened fitted into the inventory.
ENUM(GetItemError, int32_t, None, PartiallyFailed, AllFailed);

/// Who receives a compensation gift.
ENUM(ApologyType, int32_t, All = 1, UserSelect);

ENUM(LimitValueRange, int32_t, Min = 1, Max);

} // namespace Tamsel
