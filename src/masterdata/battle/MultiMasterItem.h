#pragma once

#include "masterdata/battle/MultiRows.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of what players do to each other in a shared battle.
struct MultiMasterItem : IMasterItem {
    Rows<Tamsel::MultiPlayLogFormatMaster> MultiPlayLogFormatMaster;
    Rows<Tamsel::MultiAffectMaster> MultiAffectMaster;
    Rows<Tamsel::MultiAffectHealMaster> MultiAffectHealMaster;
    Rows<RefShotBuffMaster> MultiAffectBuffMaster;
    Rows<RefPanelMaster> MultiAffectPanelMaster;
    Rows<RefPanelChangeMaster> MultiAffectPanelChangeMaster;

    LARGE_RECORD(MultiMasterItem, MultiPlayLogFormatMaster, MultiAffectMaster, MultiAffectHealMaster,
                 MultiAffectBuffMaster, MultiAffectPanelMaster, MultiAffectPanelChangeMaster);
};

} // namespace Tamsel
