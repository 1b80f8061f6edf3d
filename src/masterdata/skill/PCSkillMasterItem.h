/*
 * Holds the player-side skill tables, passes them to SkillMasterItem's Index once loaded, and
 * unpacks the two numbers stored in NeedTurn. The row types are those of the enemy group; only the
 * field names differ.
 */
#pragma once

#include "masterdata/skill/SkillMasterItem.h"

namespace Tamsel {

/// The tables of the characters' and machinas' skills.
struct PCSkillMasterItem : SkillMasterItem {
    Rows<RefSkillMaster> SkillMaster;
    Rows<RefSkillActMaster> SkillActMaster;
    Rows<RefSkillShotMaster> SkillShotMaster;
    Rows<RefSkillShotWorkMaster> SkillShotWorkMaster;
    Rows<RefSkillShotAttackMaster> SkillShotAttackMaster;
    Rows<RefSkillShotHealMaster> SkillShotHealMaster;
    Rows<RefShotBuffMaster> SkillShotBuffMaster;
    Rows<RefSkillShotEfficacyMaster> SkillShotEfficacyMaster;
    Rows<RefPanelMaster> SkillPanelMaster;
    Rows<RefSkillEffectBindMaster> SkillEffectBindMaster;
    Rows<RefPanelChangeMaster> SkillPanelChangeMaster;

    void OnLoaded() override {
        Index({SkillMaster, SkillActMaster, SkillShotMaster, SkillShotWorkMaster, SkillShotAttackMaster,
               SkillShotHealMaster, SkillShotBuffMaster, SkillShotEfficacyMaster, SkillPanelMaster,
               SkillEffectBindMaster, SkillPanelChangeMaster});
    }

    // Lists just the loaded tables. The inherited indexes stay out, since OnLoaded derives them
    // from these.
    LARGE_RECORD(PCSkillMasterItem, SkillMaster, SkillActMaster, SkillShotMaster, SkillShotWorkMaster,
                 SkillShotAttackMaster, SkillShotHealMaster, SkillShotBuffMaster, SkillShotEfficacyMaster,
                 SkillPanelMaster, SkillEffectBindMaster, SkillPanelChangeMaster);
};

/// The two halves of a skill's NeedTurn.
namespace PCSkillMasterItemEx {

// The high byte: a NeedTurn of 773 (0x0305) gives 3 here and 5 from CoolDown. The mask keeps the
// result within 0 to 255 even when NeedTurn is negative and the shift copies its sign.
inline int NeedAct(const RefSkillMaster& skill) {
    return (skill.NeedTurn >> 8) & 0xFF;
}

/// In turns.
inline int CoolDown(const RefSkillMaster& skill) {
    return skill.NeedTurn & 0xFF;
}

} // namespace PCSkillMasterItemEx

} // namespace Tamsel
