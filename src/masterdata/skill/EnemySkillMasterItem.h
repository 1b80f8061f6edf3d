/*
 * Holds the enemies' skill tables and hands them to SkillMasterItem once loaded. The base builds
 * the lookups, so code that reads those need not know which group it has.
 */
#pragma once

#include "masterdata/skill/SkillMasterItem.h"

namespace Tamsel {

/// The tables of the skills that enemy attacks fire.
struct EnemySkillMasterItem : SkillMasterItem {
    // No Refine gives these fields aliases, so TableNameOf returns the field names themselves;
    // renaming a field renames its table.
    Rows<RefSkillMaster> MSkillMaster;
    Rows<RefSkillActMaster> MSkillActMaster;
    Rows<RefSkillShotMaster> MSkillShotMaster;
    Rows<RefSkillShotWorkMaster> MSkillShotWorkMaster;
    Rows<RefSkillShotAttackMaster> MSkillShotAttackMaster;
    Rows<RefSkillShotHealMaster> MSkillShotHealMaster;
    Rows<RefShotBuffMaster> MSkillShotBuffMaster;
    Rows<RefSkillShotEfficacyMaster> MSkillShotEfficacyMaster;
    Rows<RefPanelMaster> MSkillPanelMaster;
    Rows<RefSkillEffectBindMaster> MSkillEffectBindMaster;
    Rows<RefPanelChangeMaster> MSkillPanelChangeMaster;

    void OnLoaded() override {
        // The braces fill Tables by position, so the order must follow its members.
        Index({MSkillMaster, MSkillActMaster, MSkillShotMaster, MSkillShotWorkMaster, MSkillShotAttackMaster,
               MSkillShotHealMaster, MSkillShotBuffMaster, MSkillShotEfficacyMaster, MSkillPanelMaster,
               MSkillEffectBindMaster, MSkillPanelChangeMaster});
    }

    LARGE_RECORD(EnemySkillMasterItem, MSkillMaster, MSkillActMaster, MSkillShotMaster, MSkillShotWorkMaster,
                 MSkillShotAttackMaster, MSkillShotHealMaster, MSkillShotBuffMaster, MSkillShotEfficacyMaster,
                 MSkillPanelMaster, MSkillEffectBindMaster, MSkillPanelChangeMaster);
};

} // namespace Tamsel
