/*
 * Declares plain rows for quests, stages, events, fixed parties, lent helpers and raid bosses. The
 * types have no methods here and point to one another only by id: GroupId, StageId and QuestId
 * place a side goal or an opening rule, while PartyId and PartyIndex place a party member. Each
 * RECORD names the fields of its struct in the order of declaration, so a new column belongs in
 * both places.
 */
#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/CalendarEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/QuestEnumsFwd.h"

#include <string>

namespace Tamsel {

/// A side goal of a battle, with its reward.
struct QuestMissionMaster {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    // Leaves room for several goals under the same group, stage and quest.
    int SerialNumber = 0;
    QuestMissionType Type{};
    int Value = 0;
    // The type is qualified because the field takes the same name, and inside this struct the bare
    // name means the field.
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(QuestMissionMaster, GroupId, StageId, QuestId, SerialNumber, Type, Value, ItemCategory, ItemId, ItemNum);
};

/// The wording of a kind of side goal.
struct QuestMissionMessageMaster {
    QuestMissionType QuestMission{};
    std::string Message;

    RECORD(QuestMissionMessageMaster, QuestMission, Message);
};

/// The days and hours of a quest.
struct QuestConditionMaster {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    // The two flags are independent, so a row can state a weekday, hours, both or neither; a
    // default row has both off.
    bool IsWeek = false;
    WeekType Week{};
    bool IsTime = false;
    // The hours are text, unlike the DateTimeOffset bounds of EventMaster. Compared as strings,
    // "9:00" sorts after "10:00".
    std::string FromTime;
    std::string ToTime;
    std::string Message;

    RECORD(QuestConditionMaster, GroupId, StageId, QuestId, IsWeek, Week, IsTime, FromTime, ToTime, Message);
};

/// The days and hours of a stage.
struct StageConditionMaster {
    // There is no QuestId here, so a row speaks for the stage as a whole.
    int GroupId = 0;
    int StageId = 0;
    bool IsWeek = false;
    WeekType Week{};
    bool IsTime = false;
    std::string FromTime;
    std::string ToTime;
    std::string Message;

    RECORD(StageConditionMaster, GroupId, StageId, IsWeek, Week, IsTime, FromTime, ToTime, Message);
};

/// A message shown on a stage.
struct DisplayMaster {
    int Id = 0;
    std::string Message;

    RECORD(DisplayMaster, Id, Message);
};

/// A limited-time event.
struct EventMaster {
    int EventId = 0;
    std::string Name;
    int DisplayPriority = 0;
    uint8_t Type = 0;
    int ParamId = 0;
    Engine::DateTimeOffset FromTimeOffset;
    Engine::DateTimeOffset ToTimeOffset;

    RECORD(EventMaster, EventId, Name, DisplayPriority, Type, ParamId, FromTimeOffset, ToTimeOffset);
};

/// A member of a fixed party.
struct EventFixPartyMaster {
    int PartyId = 0;
    int PartyIndex = 0;
    int CharaId = 0;
    // A byte holds 0 to 255, and a 256 converted to it becomes 0; the battle values below are int.
    uint8_t Level = 0;
    uint8_t Limitlevel = 0;
    int MHp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CRatio = 0;
    int CScale = 0;
    int TapCount = 0;
    int SkillID = 0;
    int Ability1 = 0;
    int Ability2 = 0;
    int Ability3 = 0;
    int Ability4 = 0;

    RECORD(EventFixPartyMaster, PartyId, PartyIndex, CharaId, Level, Limitlevel, MHp, Atk, Def, Heal, CRatio, CScale,
           TapCount, SkillID, Ability1, Ability2, Ability3, Ability4);
};

/// A helper that the game itself lends.
struct SupportCharacterMaster {
    int SupportId = 0;
    int CharaId = 0;
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;
    bool IsOnlySupport = false;
    std::string Name;
    Tamsel::Rarity Rarity{};
    uint8_t Level = 0;
    uint8_t Limitlevel = 0;
    int MHp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CRatio = 0;
    int CScale = 0;
    int TapCount = 0;
    int SkillID = 0;
    int Ability1 = 0;
    int Ability2 = 0;
    int Ability3 = 0;
    int Ability4 = 0;
    uint8_t DressId = 0;

    RECORD(SupportCharacterMaster, SupportId, CharaId, From, To, IsOnlySupport, Name, Rarity, Level, Limitlevel, MHp,
           Atk, Def, Heal, CRatio, CScale, TapCount, SkillID, Ability1, Ability2, Ability3, Ability4, DressId);
};

/// The rhythm of a raid boss's moods.
struct RaidBossRageMaster {
    int RageId = 0;
    int16_t Normal = 0;
    int16_t Rage = 0;
    int16_t Break = 0;
    int16_t BreakSec = 0;

    RECORD(RaidBossRageMaster, RageId, Normal, Rage, Break, BreakSec);
};

} // namespace Tamsel
