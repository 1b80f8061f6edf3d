#pragma once

#include "engine/reflect/Record.h"

#include <cstdint>
#include <vector>

// The pieces that every record of a character holds, owned or lent. They stand apart so that the records that hold
// them, which most screens read, do not bring in the other records of characters.

namespace Tamsel {

/// An ability at its present level.
struct AbilityInfoBase {
    int AbilityId = 0;
    uint8_t Level = 0;

    RECORD(AbilityInfoBase, AbilityId, Level);
};

/// One of a character's stances.
struct StanceData {
    int StanceId = 0;
    int CurrentLevel = 0;
    bool IsSet = false;

    RECORD(StanceData, StanceId, CurrentLevel, IsSet);
};

/// The unique ids of what a character wears, by slot.
struct EquipSlotDatas {
    Engine::Nullable<std::vector<int64_t>> EquipItems;

    RECORD(EquipSlotDatas, EquipItems);
};

} // namespace Tamsel
