#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

namespace Tamsel {

/// A kind of equipment.
struct EquipItemMaster {
    int EquipItemId = 0;
    Rarity Rar{};
    CharacterRole Role{};
    int16_t EnhanceId = 0;
    int16_t LimitBreakId = 0;
    int LottoId = 0;

    RECORD(EquipItemMaster, EquipItemId, Rar, Role, EnhanceId, LimitBreakId, LottoId);
};

/// The stats at one end of a band of levels, from a limit break on.
struct EquipItemStatusMaster {
    int EquipItemId = 0;
    uint8_t LimitBreak = 0;
    uint8_t ValueRange = 0; ///< 1 for the band's lowest level, anything else for its cap.
    int16_t Attack = 0;
    int16_t Hp = 0;
    int16_t Heal = 0;
    int16_t Defance = 0;
    int16_t CriticalRatio = 0;
    int16_t CriticalScale = 0;

    RECORD(EquipItemStatusMaster, EquipItemId, LimitBreak, ValueRange, Attack, Hp, Heal, Defance, CriticalRatio,
           CriticalScale);
};

/// The ability of a kind of equipment, from a limit break on.
struct EquipItemAbilityMaster {
    int EquipItemId = 0;
    uint8_t LimitBreak = 0;
    int AbilityId = 0;
    int16_t Level = 0;

    RECORD(EquipItemAbilityMaster, EquipItemId, LimitBreak, AbilityId, Level);
};

/// The level cap after so many limit breaks.
struct EquipItemLimitLevelMaster {
    uint8_t LimitBreak = 0;
    int16_t LimitLevel = 0;

    RECORD(EquipItemLimitLevelMaster, LimitBreak, LimitLevel);
};

/// One of the items that a limit break takes.
struct EquipItemLimitBreakMaster {
    int16_t LimitBreakId = 0;
    uint8_t LimitBreak = 0; ///< The count before the break.
    uint8_t SetId = 0;
    int ItemId = 0;
    int ItemNum = 0;
    ItemCategory CategoryId{};

    RECORD(EquipItemLimitBreakMaster, LimitBreakId, LimitBreak, SetId, ItemId, ItemNum, CategoryId);
};

/// The coins that it takes to reach a level.
struct EquipItemEnhanceMaster {
    int16_t EnhanceId = 0;
    int16_t EquipItemLevel = 0;
    int16_t SetId = 0;
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(EquipItemEnhanceMaster, EnhanceId, EquipItemLevel, SetId, ItemId, ItemNum);
};

} // namespace Tamsel
