#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/BattleOutcomeEnumsFwd.h"

#include <string>

namespace Tamsel {

/// A companion that strengthens the whole party.
struct GroupMachinaMaster {
    int GroupMachinaId = 0;
    std::string Name;
    std::string Caption;
    int16_t Needs = 0;    ///< Linked panels until its skill fires, before reductions.
    int16_t Elements = 0; ///< Whom its bonuses reach, one bit for each Element.
    int16_t Roles = 0;    ///< And one bit for each CharacterRole.
    int16_t ExpTableId = 0;

    RECORD(GroupMachinaMaster, GroupMachinaId, Name, Caption, Needs, Elements, Roles, ExpTableId);
};

/// What a machina grants from a level on.
struct GroupMachinaBonusMaster {
    int GroupMachinaId = 0;
    int16_t Level = 0;
    GroupMachinaBonusType Bonus{};
    int Param = 0; ///< Ten times the value, even where that is a skill id.

    RECORD(GroupMachinaBonusMaster, GroupMachinaId, Level, Bonus, Param);
};

/// The experience at which a machina reaches a level.
struct GroupMachinaExpTableMaster {
    int16_t ExpTableId = 0;
    int16_t Level = 0;
    int TotalNeed = 0;

    RECORD(GroupMachinaExpTableMaster, ExpTableId, Level, TotalNeed);
};

/// A format that bonus captions are built from.
struct GroupMachinaLangMaster {
    int LangId = 0;
    std::string Text;

    RECORD(GroupMachinaLangMaster, LangId, Text);
};

} // namespace Tamsel
