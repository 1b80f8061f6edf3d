#pragma once

#include "masterdata/character/ProficiencyRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of proficiency, which characters earn by going into battle.
struct ProficiencyMasterItem : IMasterItem {
    Rows<Tamsel::ProficiencyMaster> ProficiencyMaster;
    Rows<Tamsel::ProficiencyRewardMaster> ProficiencyRewardMaster;
    Rows<Tamsel::ProficiencyEffectMaster> ProficiencyEffectMaster;

    Row<Tamsel::ProficiencyMaster> GetMaster(int id, int level) const;

    /// The highest value on any curve. Throws when there is no curve.
    int GetMaxProficiency() const;

    LARGE_RECORD(ProficiencyMasterItem, ProficiencyMaster, ProficiencyRewardMaster, ProficiencyEffectMaster);
};

} // namespace Tamsel
