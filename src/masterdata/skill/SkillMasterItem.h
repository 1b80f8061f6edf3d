#pragma once

#include "masterdata/skill/IPanelChangeMasterItems.h"
#include "masterdata/table/IMasterItem.h"
#include "masterdata/table/Tbl.h"

namespace Tamsel {

/// The indexes that the players' and the enemies' skill tables have in common. The first two keys of a Tbl are always
/// skill and action.
struct SkillMasterItem : IMasterItem {
    RowMap<int, RefSkillMaster> Skill;
    Tbl<RefSkillActMaster> Action;
    Tbl<RefSkillShotMaster> Shot;
    Tbl<TblDict<RefSkillShotWorkMaster>> ShotWork;     ///< Then by shot.
    Tbl<TblDict<RefSkillShotAttackMaster>> ShotAttack; ///< Then by shot.
    Tbl<TblDict<RefSkillShotHealMaster>> ShotHeal;     ///< Then by shot.
    Tbl<Tbl<RefShotBuffMaster>> ShotBuff;              ///< Then by shot and buff.
    Tbl<Tbl<RefSkillShotEfficacyMaster>> ShotEfficacy; ///< Then by shot and term.
    Tbl<RefPanelMaster> Panel;
    RowMap<int, RefSkillEffectBindMaster> Effects;
    Tbl<TblDict<RefPanelChangeMaster>> PanelChange; ///< Then by change.

    /// Its lookups throw for a skill and action without rows.
    std::shared_ptr<const IPanelChangeMasterItems> PanelMasters() const;

protected:
    SkillMasterItem() = default;

    /// A group's tables, whatever it calls them.
    struct Tables {
        const Rows<RefSkillMaster>& skills;
        const Rows<RefSkillActMaster>& actions;
        const Rows<RefSkillShotMaster>& shots;
        const Rows<RefSkillShotWorkMaster>& works;
        const Rows<RefSkillShotAttackMaster>& attacks;
        const Rows<RefSkillShotHealMaster>& heals;
        const Rows<RefShotBuffMaster>& buffs;
        const Rows<RefSkillShotEfficacyMaster>& efficacies;
        const Rows<RefPanelMaster>& panels;
        const Rows<RefSkillEffectBindMaster>& effects;
        const Rows<RefPanelChangeMaster>& changes;
    };

    void Index(const Tables& tables);
};

} // namespace Tamsel
