#pragma once

#include "masterdata/ability/AbilityRows.h"
#include "masterdata/skill/IPanelChangeMasterItems.h"
#include "masterdata/table/IMasterItem.h"
#include "masterdata/table/MasterTbl.h"

namespace Tamsel {

/// The tables of abilities.
struct AbilityMasterItem : IMasterItem {
    Rows<RefAbilityMaster> AbilityMaster;
    Rows<RefAbilityWorkMaster> AbilityWorkMaster;
    Rows<RefAbilityCondTotalElmMaster> AbilityCondTotalElmMaster;
    Rows<Tamsel::AbilityEffectMaster> AbilityEffectMaster;
    Rows<RefAbilityActMaster> AbilityActMaster;
    Rows<RefAbilityActAttackMaster> AbilityActAttackMaster;
    Rows<RefAbilityActBuffMaster> AbilityActBuffMaster;
    Rows<RefAbilityEfficacyMaster> AbilityEfficacyMaster;
    Rows<RefAbilityLevelValueMaster> AbilityLevelValueMaster;
    Rows<Tamsel::AbilityLanguageMaster> AbilityLanguageMaster;
    Rows<Tamsel::AbilityEnhanceItemMaster> AbilityEnhanceItemMaster;
    Rows<RefPanelMaster> AbilityPanelMaster;
    Rows<RefPanelChangeMaster> AbilityPanelChangeMaster;

    MasterTbl<RefAbilityMaster> Ability;
    MasterNestTbl<RefAbilityWorkMaster> Work;                 ///< By ability and level.
    MasterNestTbl<RefAbilityCondTotalElmMaster> CondTotalElm; ///< By ability and level.
    MasterTbl<Tamsel::AbilityEffectMaster> Effect;
    MasterTbl<RefAbilityActMaster> Action;
    MasterTbl<RefAbilityActAttackMaster> ActionAttack;
    MasterTbl<RefAbilityActBuffMaster> ActionBuff;
    MasterNestTbl<RefAbilityEfficacyMaster> Efficacy; ///< By action and term.
    MasterNestTbl<RefAbilityLevelValueMaster> Value;  ///< By value and level.
    MasterTbl<Tamsel::AbilityLanguageMaster> Language;

    void OnLoaded() override;

    const Rows<Tamsel::AbilityEnhanceItemMaster>& EnhanceNeedItem() const { return AbilityEnhanceItemMaster; }

    /// Empty for an id without a row.
    std::string GetLanguageText(int id) const;

    /// Its ids are those of ability actions; the action id is not used.
    std::shared_ptr<const IPanelChangeMasterItems> ChangeItems() const;

    LARGE_RECORD(AbilityMasterItem, AbilityMaster, AbilityWorkMaster, AbilityCondTotalElmMaster, AbilityEffectMaster,
                 AbilityActMaster, AbilityActAttackMaster, AbilityActBuffMaster, AbilityEfficacyMaster,
                 AbilityLevelValueMaster, AbilityLanguageMaster, AbilityEnhanceItemMaster, AbilityPanelMaster,
                 AbilityPanelChangeMaster);
};

/// Reads the packed columns of ability rows. Every row may be null.
namespace AbilityMasterEx {

inline constexpr int ActionSlotCount = 4;

/// The value at a step, to be divided by Fix.
int Calc(const Row<RefAbilityLevelValueMaster>& value, int step);
int Fix(const Row<RefAbilityLevelValueMaster>& value);

/// 0 for an empty slot, or one out of range.
int ActionId(const Row<RefAbilityWorkMaster>& work, int slot);

/// In turns; 0 lasts for ever.
int Sustain(const Row<RefAbilityWorkMaster>& work, int slot);

} // namespace AbilityMasterEx

} // namespace Tamsel
