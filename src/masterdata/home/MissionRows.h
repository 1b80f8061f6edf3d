#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/MissionEnumsFwd.h"

#include <string>

namespace Tamsel {

/// A series of missions or of login bonuses.
struct RegularMissionMaster {
    Tamsel::MissionType MissionType{};
    int MissionId = 0;
    int MissoinGroupId = 0;
    std::string Title;
    MissionCycle Cycle{};
    int SpecialItemId = 0;
    int SpecialItemNum = 0;
    Engine::DateTimeOffset FromTimeOffset;
    Engine::DateTimeOffset ToTimeOffset;

    RECORD(RegularMissionMaster, MissionType, MissionId, MissoinGroupId, Title, Cycle, SpecialItemId, SpecialItemNum,
           FromTimeOffset, ToTimeOffset);
};

/// One step of a mission, named by the first three ids.
struct RegularMissionInfoMaster {
    int MissionId = 0;
    int MissionGroupId = 0;
    int OrderId = 0;
    int DisplayId = 0;
    std::string Body;
    std::string HintBody;
    MissionConditionType ConditionType{};
    int ConditionId = 0;
    MissionJumpType JumpType{};
    std::string JumpParam;
    int RewardId = 0;

    RECORD(RegularMissionInfoMaster, MissionId, MissionGroupId, OrderId, DisplayId, Body, HintBody, ConditionType,
           ConditionId, JumpType, JumpParam, RewardId);
};

/// The parameters of what a step counts.
struct RegularMissionValueMaster {
    MissionConditionType ConditionType{};
    int ConditionId = 0;
    int Palam1 = 0;
    int Palam2 = 0;
    int Palam3 = 0;
    int Palam4 = 0;
    int Palam5 = 0;

    RECORD(RegularMissionValueMaster, ConditionType, ConditionId, Palam1, Palam2, Palam3, Palam4, Palam5);
};

/// One of the rewards of a step.
struct RegularMissionRewardMaster {
    int RewardId = 0;
    int OrderId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(RegularMissionRewardMaster, RewardId, OrderId, ItemCategory, ItemId, ItemNum);
};

/// Who presents a login bonus, and in which window.
struct LoginBonusMaster {
    int MissionId = 0;
    int MissionGroupId = 0;
    int PrefabId = 0;
    int CharaId = 0;
    uint8_t DressId = 0;
    std::string Message;

    RECORD(LoginBonusMaster, MissionId, MissionGroupId, PrefabId, CharaId, DressId, Message);
};

/// Someone who may greet the player on the missions screen.
struct MissionStaffMaster {
    int MissionId = 0;
    int MessageId = 0;
    int CharaId = 0;
    int DressId = 0;
    std::string Message;
    std::string Animation;
    uint8_t Ratio = 0; ///< A weight.

    RECORD(MissionStaffMaster, MissionId, MessageId, CharaId, DressId, Message, Animation, Ratio);
};

/// The reward for all the side goals of a quest.
struct QuestMissionCompleteMaster {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(QuestMissionCompleteMaster, GroupId, StageId, QuestId, ItemCategory, ItemId, ItemNum);
};

} // namespace Tamsel
