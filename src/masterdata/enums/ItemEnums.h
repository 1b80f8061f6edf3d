#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumFlags.h"
#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

/// Unlike Rarity, it counts from 1.
ENUM(GenericGrowthItemRarity, int32_t, N = 1, R, SR, SSR, UR);

ENUM(EmblemRarity, int32_t, Gold, Silver, Bronze, Event);

/// When one item is turned into another.
ENUM(UseCategory, int32_t, CharOverlapItem, CharOverlapStanceItem, CharStanceItem, CharStanceItemSaleRarity);

/// How a special illustration is earned.
ENUM(CharIllustCategory, int32_t, CharacterLevelMax);

ENUM(StrengthenType, int32_t, ItemLevelUp = 1, ItemLimitBreak, ItemAbilityLevelUp);

/// The first half of an ItemID. Annotated with a "Name".
ENUM(ItemCategory, int32_t, None, Gem, Coin, GrowthItem, ConsumptionItem, KeyItem, Equipment, Character, Event, Dress,
     Package, GroupMachina, Extension, Emblem, Stamp, Passport, CharacterIllust, LimitBreakItem, StoreProduct);
EnumAnnotations AnnotationsOf(ItemCategory);

ENUM(ItemGroupCategory, int32_t, ManaStone = 1, GemCategory, CoinCategory, ExtensionCategory);

/// The leading digits of item ids.
ENUM(ItemIdSection, int32_t, Gem = 1, Coin, GrowthItem, EquipmentMin = 20, EquipmentMax = 49);

/// The item ids of paid and of free gems.
ENUM(GemCategory, int32_t, Compensation = 1001, Free = 1002);
EnumAnnotations AnnotationsOf(GemCategory);

/// The item ids of the coins.
ENUM(CoinCategory, int32_t, Gold = 2001, Soul = 2002, RentalPoint = 2003);
EnumAnnotations AnnotationsOf(CoinCategory);

/// The item id that adds equipment slots.
ENUM(ExtensionCategory, int32_t, Equipment = 6001);
EnumAnnotations AnnotationsOf(ExtensionCategory);

ENUM(ConsumptionItemType, int32_t, GachaTicket, QuestTicket, DailyQuestTicket);
EnumAnnotations AnnotationsOf(ConsumptionItemType);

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

/// What the player can do with an item at the end of a link.
ENUM(ItemLinkType, int32_t, Use, Get, Buy);

ENUM(IncreaseGroupType, int32_t, QuestDrop);

ENUM(LimitValueRange, int32_t, Min = 1, Max);

ENUM(EmblemSettingType, int32_t, None, Read, Set);

/// The slots that a stamp is put in.
ENUM(StampSettingType, int32_t, None = 0, Set1 = 1 << 0, Set2 = 1 << 1, Set3 = 1 << 2, Set4 = 1 << 3, Set5 = 1 << 4,
     Set6 = 1 << 5, Set7 = 1 << 6, Set8 = 1 << 7);
BIT_SET(StampSettingType);

} // namespace Tamsel
