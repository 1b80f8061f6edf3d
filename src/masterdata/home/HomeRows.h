#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterGrowthEnums.h"

#include <string>

namespace Tamsel {

/// A home background: one template for each part of the day.
struct HomeBGMaster {
    int HomeBGId = 0;
    std::string Name;
    std::string Latenight;
    std::string Morning;
    std::string Daytime;
    std::string Night;

    RECORD(HomeBGMaster, HomeBGId, Name, Latenight, Morning, Daytime, Night);
};

/// An attendant of the menus.
struct HomeUIStaffMaster {
    int StaffId = 0;
    std::string Name;
    std::string Path;      ///< Without extension.
    std::string SheetName; ///< The cue sheet of the voice.

    RECORD(HomeUIStaffMaster, StaffId, Name, Path, SheetName);
};

/// A line that every character can speak at home, once both conditions hold.
struct HomeVoiceMaster {
    int VoiceId = 0;
    std::string CueName;
    int RatioGroupId = 0;
    HomeVoiceUnlockCondition ConditionType1{};
    std::string ConditionValue1;
    HomeVoiceUnlockCondition ConditionType2{};
    std::string ConditionValue2;

    RECORD(HomeVoiceMaster, VoiceId, CueName, RatioGroupId, ConditionType1, ConditionValue1, ConditionType2,
           ConditionValue2);
};

/// The weight of a line within a group.
struct HomeVoiceRatioMaster {
    int RatioGroupId = 0;
    int VoiceId = 0;
    int Ratio = 0;

    RECORD(HomeVoiceRatioMaster, RatioGroupId, VoiceId, Ratio);
};

} // namespace Tamsel
