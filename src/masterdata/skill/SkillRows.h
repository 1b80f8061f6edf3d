#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"

#include <array>
#include <string>

namespace Tamsel {

/// The start of every skill row. Abilities and multiplayer affects borrow some of these rows, and call the id
/// by their own name.
struct RefSkillBase {
    int SkillId = 0;

    int AbilityId() const { return SkillId; }
    int AffectId() const { return SkillId; }

    RECORD(RefSkillBase, SkillId);
    static void Refine(Engine::Describer<RefSkillBase>& type);
};

/// What a character fires on demand, or an enemy as its attack lands.
struct RefSkillMaster : RefSkillBase {
    std::string Name;
    int16_t NeedTurn = 0; ///< Two bytes; see PCSkillMasterItemEx.
    int16_t Multi1 = 0;
    int16_t Multi2 = 0;
    int16_t Multi3 = 0;

    /// What the skill does to the other players' parties.
    std::array<int16_t, 3> MultiAffects() const { return {Multi1, Multi2, Multi3}; }

    DERIVED_RECORD(RefSkillMaster, RefSkillBase, Name, NeedTurn, Multi1, Multi2, Multi3);
};

/// One step of a skill: a shot at characters, or something done to the board.
struct RefSkillActMaster : RefSkillBase {
    uint8_t ActionId = 0;
    std::string Caption;
    SkillImpactTargetKind Target{};
    int EffectId = 0; ///< Below 1 for none.

    DERIVED_RECORD(RefSkillActMaster, RefSkillBase, ActionId, Caption, Target, EffectId);
};

/// Whom a shot aims at.
struct RefSkillShotMaster : RefSkillBase {
    uint8_t ActionId = 0;
    TargetKind Target{};
    int TargetParam = 0;
    uint8_t TargetNum = 0;

    DERIVED_RECORD(RefSkillShotMaster, RefSkillBase, ActionId, Target, TargetParam, TargetNum);
};

/// An attack, heal or buff within a shot.
struct RefSkillShotWorkMaster : RefSkillBase {
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    BehaviorKind Kind{};
    uint8_t Combine = 0;   ///< Not 0 when it joins the work before it.
    int16_t ShotNum = 0;   ///< The fewest repetitions.
    int16_t ShotLimit = 0; ///< Above ShotNum, it bounds a random number of them.

    DERIVED_RECORD(RefSkillShotWorkMaster, RefSkillBase, ActionId, ShotId, Kind, Combine, ShotNum, ShotLimit);
};

/// The details of an attacking work.
struct RefSkillShotAttackMaster : RefSkillBase {
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    int DamageLimit = 0;
    bool TrueDamage = false;
    Tamsel::Element Element{};
    uint8_t Critical = 0; ///< Not 0 when the hit may be critical.
    int8_t CriticalRatio = 0;
    int16_t CriticalScale = 0;

    DERIVED_RECORD(RefSkillShotAttackMaster, RefSkillBase, ActionId, ShotId, DamageLimit, TrueDamage, Element, Critical,
                   CriticalRatio, CriticalScale);
};

/// The details of a healing work.
struct RefSkillShotHealMaster : RefSkillBase {
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    int HealLimit = 0;
    uint8_t Rebirth = 0; ///< Not 0 when it also revives.

    DERIVED_RECORD(RefSkillShotHealMaster, RefSkillBase, ActionId, ShotId, HealLimit, Rebirth);
};

/// A buff that a work or a multiplayer affect gives.
struct RefShotBuffMaster : RefSkillBase {
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    uint8_t BuffId = 0;
    BuffKind Kind{};
    uint8_t Turn = 0; ///< 0 lasts for ever.
    Tamsel::Element Element{};
    int16_t HitRate = 0;
    int16_t RandomOwner = 0;
    BuffKind TargetBuff{}; ///< The kind of buff that this one acts on.
    int16_t BaseParam = 0;

    /// Rows with the same joint id are alternatives to each other.
    int JointId() const { return RandomOwner >= 1 ? RandomOwner : BuffId; }

    DERIVED_RECORD(RefShotBuffMaster, RefSkillBase, ActionId, ShotId, BuffId, Kind, Turn, Element, HitRate, RandomOwner,
                   TargetBuff, BaseParam);
};

/// One term of a work's damage or healing.
struct RefSkillShotEfficacyMaster : RefSkillBase {
    uint8_t ActionId = 0;
    uint8_t ShotId = 0;
    uint8_t EfficacyId = 0;
    EfficacyBase Kind{};
    EfficacyCombine Combine{};
    int16_t Param = 0;

    DERIVED_RECORD(RefSkillShotEfficacyMaster, RefSkillBase, ActionId, ShotId, EfficacyId, Kind, Combine, Param);
};

/// Which panels a board action takes, and what it does to them.
struct RefPanelMaster : RefSkillBase {
    uint8_t ActionId = 0;
    int FigureId = 0;
    uint8_t PickUpLimit = 0; ///< 0 takes all that match the highest priority.
    int PickupId = 0;
    PanelActionKind ActionKind{};

    DERIVED_RECORD(RefPanelMaster, RefSkillBase, ActionId, FigureId, PickUpLimit, PickupId, ActionKind);
};

/// One of the things that a board action may turn a panel into, drawn by weight.
struct RefPanelChangeMaster : RefSkillBase {
    uint8_t ActionId = 0;
    uint8_t ChangeId = 0;
    int Param = 0;        ///< The id of the damage panel or unique panel.
    int16_t Addition = 0; ///< 0 for none.
    int16_t Weight = 0;
    Tamsel::PanelType PanelType{}; ///< None keeps the type.
    Tamsel::Element Element{};     ///< None keeps the colour.

    DERIVED_RECORD(RefPanelChangeMaster, RefSkillBase, ActionId, ChangeId, Param, Addition, Weight, PanelType, Element);
};

/// The effect that a skill's action shows.
struct RefSkillEffectBindMaster {
    int EffectId = 0;
    std::string Name;
    uint8_t OverShot = 0; ///< Not 0 when it plays over the hits instead of before them.

    RECORD(RefSkillEffectBindMaster, EffectId, Name, OverShot);
};

} // namespace Tamsel
