/*
 * Gives the server its own names for rows that the client also reads. Where the columns agree, the
 * name is an alias and thus the very same type: SkillShotMaster and MSkillShotMaster both mean
 * RefSkillShotMaster, so a column changed there changes both, and overloads cannot tell them
 * apart. Where columns, widths or keys differ, a separate struct stands here with its own RECORD,
 * and a change to it does not reach the Ref type.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/ability/AbilityRows.h"
#include "masterdata/battle/BattleRows.h"
#include "masterdata/enemy/EnemyRows.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/text/LangTextMaster.h"

#include <string>

namespace Tamsel {

// Tables that the client reads into rows of its own, as the server defines them. Most have the same columns.

using AbilityMaster = RefAbilityMaster;
using AbilityWorkMaster = RefAbilityWorkMaster;
using AbilityCondTotalElmMaster = RefAbilityCondTotalElmMaster;
using AbilityActMaster = RefAbilityActMaster;
using AbilityActAttackMaster = RefAbilityActAttackMaster;
using AbilityActBuffMaster = RefAbilityActBuffMaster;
using AbilityEfficacyMaster = RefAbilityEfficacyMaster;
using AbilityLevelValueMaster = RefAbilityLevelValueMaster;

using SkillMaster = RefSkillMaster;
using SkillActMaster = RefSkillActMaster;
using SkillShotMaster = RefSkillShotMaster;
using SkillShotAttackMaster = RefSkillShotAttackMaster;
using SkillShotHealMaster = RefSkillShotHealMaster;
using SkillShotEfficacyMaster = RefSkillShotEfficacyMaster;
using SkillEffectBindMaster = RefSkillEffectBindMaster;
using SkillPanelMaster = RefPanelMaster;
using SkillPanelChangeMaster = RefPanelChangeMaster;

using MSkillShotMaster = RefSkillShotMaster;
using MSkillShotAttackMaster = RefSkillShotAttackMaster;
using MSkillShotEfficacyMaster = RefSkillShotEfficacyMaster;
using MSkillEffectBindMaster = RefSkillEffectBindMaster;
using MSkillPanelMaster = RefPanelMaster;

using EnemyMaster = ExEnemyMaster;
using MonsterMaster = RefMonsterMaster;
using MonsterAttackMaster = RefMonsterAttackMaster;
using MonsterAttackBindMaster = RefMonsterAttackBindMaster;
using TargetParamMaster = RefTargetParamMaster;
using QuestMaster = RefQuestMaster;
using WaveMaster = RefWaveMaster;
using ItemMaster = RefItemMaster;

using LangHomeUIMaster = LangTextMaster;
using LangBuffIMaster = LangTextMaster;
using LangElementMaster = LangTextMaster;
using LangErrorMaster = LangTextMaster;
using HomeHeaderTitleMaster = LangTextMaster;

// These have fewer or narrower columns, or another key.

struct AbilityPanelMaster {
    // A single id names the action here, whereas the skill tables below need SkillId and ActionId
    // together.
    int AbilityActionId = 0;
    uint8_t PickUpLimit = 0;
    int PickupId = 0;
    PanelActionKind ActionKind{};

    RECORD(AbilityPanelMaster, AbilityActionId, PickUpLimit, PickupId, ActionKind);
};

// ChangeId tells apart the changes of one ability action. Weight is int16_t here but uint8_t in
// the two other panel change structs below: 300 fits here and would turn into 44 there.
struct AbilityPanelChangeMaster {
    int AbilityActionId = 0;
    uint8_t ChangeId = 0;
    int16_t Weight = 0;
    Tamsel::PanelType PanelType{};
    Tamsel::Element Element{};

    RECORD(AbilityPanelChangeMaster, AbilityActionId, ChangeId, Weight, PanelType, Element);
};

// SkillId, ActionId and ShotId together place a shot, and the buff and heal structs below begin
// with the same three columns. MSkillShotWorkMaster is an alias of this type, so an edit affects
// both tables.
struct SkillShotWorkMaster {
    int SkillId = 0;
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    BehaviorKind Kind{};
    uint8_t Combine = 0;
    uint8_t ShotNum = 0;
    uint8_t ShotLimit = 0;

    RECORD(SkillShotWorkMaster, SkillId, ActionId, ShotId, Kind, Combine, ShotNum, ShotLimit);
};

using MSkillShotWorkMaster = SkillShotWorkMaster;

// BuffId extends the shot's three ids, so one shot can have several buffs. Kind and TargetBuff
// share the type BuffKind and are easily swapped without an error from the compiler.
struct SkillShotBuffMaster {
    int SkillId = 0;
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    uint8_t BuffId = 0;
    BuffKind Kind{};
    uint8_t Turn = 0;
    Tamsel::Element Element{};
    int16_t HitRate = 0;
    uint8_t RandomOwner = 0;
    BuffKind TargetBuff{};
    int16_t BaseParam = 0;

    RECORD(SkillShotBuffMaster, SkillId, ActionId, ShotId, BuffId, Kind, Turn, Element, HitRate, RandomOwner,
           TargetBuff, BaseParam);
};

// Holds just the name; the actions are in MSkillActMaster under the same SkillId.
struct MSkillMaster {
    int SkillId = 0;
    std::string Name;

    RECORD(MSkillMaster, SkillId, Name);
};

// ActionId separates the actions of one skill, and the shot tables repeat both ids to refer back
// to a row here.
struct MSkillActMaster {
    int SkillId = 0;
    uint8_t ActionId = 0;
    SkillImpactTargetKind Target{};
    int EffectId = 0;

    RECORD(MSkillActMaster, SkillId, ActionId, Target, EffectId);
};

// Placed by skill, action and shot like the other shot rows, with HealLimit as its only value.
struct MSkillShotHealMaster {
    int SkillId = 0;
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    int HealLimit = 0;

    RECORD(MSkillShotHealMaster, SkillId, ActionId, ShotId, HealLimit);
};

// Has the columns of SkillShotBuffMaster in the same order, but HitRate is a byte and ends at 255,
// which is why an alias would not do.
struct MSkillShotBuffMaster {
    int SkillId = 0;
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    uint8_t BuffId = 0;
    BuffKind Kind{};
    uint8_t Turn = 0;
    Tamsel::Element Element{};
    uint8_t HitRate = 0;
    uint8_t RandomOwner = 0;
    BuffKind TargetBuff{};
    int16_t BaseParam = 0;

    RECORD(MSkillShotBuffMaster, SkillId, ActionId, ShotId, BuffId, Kind, Turn, Element, HitRate, RandomOwner,
           TargetBuff, BaseParam);
};

// Addition is signed and can lower a value, while Weight cannot go below 0.
struct MSkillPanelChangeMaster {
    int SkillId = 0;
    uint8_t ActionId = 0;
    uint8_t ChangeId = 0;
    int Param = 0;
    int16_t Addition = 0;
    uint8_t Weight = 0;
    Tamsel::PanelType PanelType{};
    Tamsel::Element Element{};

    RECORD(MSkillPanelChangeMaster, SkillId, ActionId, ChangeId, Param, Addition, Weight, PanelType, Element);
};

// AffectId replaces the skill, action and shot ids. There is no HitRate, and TargetBuff comes
// last, so columns cannot be matched by position with the skill buff rows.
struct MultiAffectBuffMaster {
    int AffectId = 0;
    uint8_t BuffId = 0;
    uint8_t Turn = 0;
    uint8_t RandomOwner = 0;
    BuffKind Kind{};
    Tamsel::Element Element{};
    int16_t BaseParam = 0;
    BuffKind TargetBuff{};

    RECORD(MultiAffectBuffMaster, AffectId, BuffId, Turn, RandomOwner, Kind, Element, BaseParam, TargetBuff);
};

// Adds FigureId to the columns of AbilityPanelMaster and is keyed by AffectId.
struct MultiAffectPanelMaster {
    int AffectId = 0;
    int FigureId = 0;
    uint8_t PickUpLimit = 0;
    int PickupId = 0;
    PanelActionKind ActionKind{};

    RECORD(MultiAffectPanelMaster, AffectId, FigureId, PickUpLimit, PickupId, ActionKind);
};

// Element comes before PanelType here, the reverse of the other panel change structs.
struct MultiAffectPanelChangeMaster {
    int AffectId = 0;
    uint8_t ChangeId = 0;
    int Param = 0;
    uint8_t Weight = 0;
    Tamsel::Element Element{};
    Tamsel::PanelType PanelType{};

    RECORD(MultiAffectPanelChangeMaster, AffectId, ChangeId, Param, Weight, Element, PanelType);
};

} // namespace Tamsel
