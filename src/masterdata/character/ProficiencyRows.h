#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterGrowthEnums.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <string>

namespace Tamsel {

/// One level of a proficiency curve.
struct ProficiencyMaster {
    int16_t Id = 0; ///< The curve.
    int16_t Level = 0;
    int Exp = 0; ///< The total at which the level is reached.
    int16_t EffectId = 0;

    RECORD(ProficiencyMaster, Id, Level, Exp, EffectId);
};

/// An item that a character is given at a proficiency level.
struct ProficiencyRewardMaster {
    int16_t Id = 0;
    int16_t Level = 0;
    int16_t PatternId = 0; ///< The character.
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(ProficiencyRewardMaster, Id, Level, PatternId, ItemCategory, ItemId, ItemNum);
};

/// What a proficiency level unlocks.
struct ProficiencyEffectMaster {
    int16_t EffectId = 0;
    Tamsel::ProficiencyCategory ProficiencyCategory{};
    int16_t Value1 = 0; ///< The stance's type, or the story's number.
    std::string Value2;

    RECORD(ProficiencyEffectMaster, EffectId, ProficiencyCategory, Value1, Value2);
};

} // namespace Tamsel
