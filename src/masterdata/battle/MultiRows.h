#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/AbilityEnums.h"

#include <string>

namespace Tamsel {

/// A line of the shared battle's log: {0} is a player and {1} a skill.
struct MultiPlayLogFormatMaster {
    int16_t LogId = 0;
    std::string Format;

    RECORD(MultiPlayLogFormatMaster, LogId, Format);
};

/// What one player's skill does to the other players' parties.
struct MultiAffectMaster {
    int16_t AffectId = 0;
    std::string Caption;
    int16_t Worth = 0;
    uint8_t TargetNum = 0;
    uint8_t Kind = 0; ///< 1 heals, 2 buffs, 3 changes panels.
    TargetKind Target{};
    int TargetParam = 0;

    RECORD(MultiAffectMaster, AffectId, Caption, Worth, TargetNum, Kind, Target, TargetParam);
};

/// One term of an affect's healing.
struct MultiAffectHealMaster {
    int AffectId = 0;
    int EfficacyId = 0;
    EfficacyBase Base{};
    int16_t Param = 0;

    RECORD(MultiAffectHealMaster, AffectId, EfficacyId, Base, Param);
};

} // namespace Tamsel
