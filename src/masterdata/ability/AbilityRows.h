#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <string>

namespace Tamsel {

/// The start of every row that belongs to an ability.
struct RefAbilityBase {
    int AbilityId = 0;

    RECORD(RefAbilityBase, AbilityId);
};

/// The start of every row that belongs to one action of an ability.
struct RefAbilityActBase {
    int ActionId = 0;

    RECORD(RefAbilityActBase, ActionId);
};

/// An effect that a character or a piece of equipment carries into battle.
struct RefAbilityMaster : RefAbilityBase {
    std::string Name;
    uint8_t LimitActiveLevel = 0; ///< The highest step its condition may report; 0 for no cap.
    uint8_t Tag = 0;
    int Worth = 0; ///< Its weight in combat power.
    Tamsel::Element Element{};
    AbbilityCondKind Kind{};
    int EffectId = 0;
    int16_t EnhanceId = 0; ///< What raising it costs.

    DERIVED_RECORD(RefAbilityMaster, RefAbilityBase, Name, LimitActiveLevel, Tag, Worth, Element, Kind, EffectId,
                   EnhanceId);
};

/// The targets and up to four actions of an ability, from a level on.
struct RefAbilityWorkMaster : RefAbilityBase {
    uint8_t Level = 0;
    uint8_t TargetNum = 0;
    TargetKind Target{};
    int TargetParam = 0;
    int ActionId1 = 0;
    int ActionId2 = 0;
    int ActionId3 = 0;
    int ActionId4 = 0;
    int Sustains = 0; ///< One duration a byte, the first action's lowest. See AbilityMasterEx.

    DERIVED_RECORD(RefAbilityWorkMaster, RefAbilityBase, Level, TargetNum, Target, TargetParam, ActionId1, ActionId2,
                   ActionId3, ActionId4, Sustains);
};

/// How many panels of one colour an ability needs, from a level on.
struct RefAbilityCondTotalElmMaster : RefAbilityBase {
    uint8_t Level = 0;
    Tamsel::Element Element{}; ///< None stands for the ability's own.
    uint8_t Need = 0;

    DERIVED_RECORD(RefAbilityCondTotalElmMaster, RefAbilityBase, Level, Element, Need);
};

/// The effect that an ability shows.
struct AbilityEffectMaster {
    int EffectId = 0;
    std::string EffectPath;

    RECORD(AbilityEffectMaster, EffectId, EffectPath);
};

/// One thing that an ability does.
struct RefAbilityActMaster : RefAbilityActBase {
    std::string Caption;
    AbilityBehavior Kind{};

    DERIVED_RECORD(RefAbilityActMaster, RefAbilityActBase, Caption, Kind);
};

/// The details of an attacking action.
struct RefAbilityActAttackMaster : RefAbilityActBase {
    bool TrueDamage = false;
    Tamsel::Element Element{}; ///< None leaves the choice to the ability.

    DERIVED_RECORD(RefAbilityActAttackMaster, RefAbilityActBase, TrueDamage, Element);
};

/// The details of a buffing action.
struct RefAbilityActBuffMaster : RefAbilityActBase {
    BuffKind Kind{};
    Tamsel::Element Element{};
    BuffKind TargetBuff{}; ///< The kind of buff that this one acts on.
    int ValueID = 0;

    DERIVED_RECORD(RefAbilityActBuffMaster, RefAbilityActBase, Kind, Element, TargetBuff, ValueID);
};

/// One term of an action's damage or healing.
struct RefAbilityEfficacyMaster : RefAbilityActBase {
    uint8_t Id = 0;
    EfficacyBase Kind{};
    int ValueID = 0;
    EfficacyCombine Combine{};

    DERIVED_RECORD(RefAbilityEfficacyMaster, RefAbilityActBase, Id, Kind, ValueID, Combine);
};

/// A value that grows with an ability's step, from a level on.
struct RefAbilityLevelValueMaster {
    int ValueId = 0;
    uint8_t Level = 0;
    uint8_t IntegerFlag = 0; ///< 0 when the value is in hundredths.
    int BaseParam = 0;
    int EachLevel = 0;

    RECORD(RefAbilityLevelValueMaster, ValueId, Level, IntegerFlag, BaseParam, EachLevel);
};

/// A word used in ability captions.
struct AbilityLanguageMaster {
    uint8_t LangId = 0;
    std::string Text;

    RECORD(AbilityLanguageMaster, LangId, Text);
};

/// One of the items that it takes to raise an ability to a level.
struct AbilityEnhanceItemMaster {
    int16_t EnhanceId = 0;
    uint8_t Level = 0;
    uint8_t Id = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int Use = 0;

    RECORD(AbilityEnhanceItemMaster, EnhanceId, Level, Id, ItemCategory, ItemId, Use);
};

} // namespace Tamsel
