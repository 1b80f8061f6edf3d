#pragma once

#include "masterdata/battle/TotalCombat.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The menus' named numbers and the rates of combat power.
struct DefineMasterItem : IMasterItem {
    Rows<Tamsel::HomeNumberUIMaster> HomeNumberUIMaster;
    Rows<Tamsel::HomeTotalCombatRateMaster> HomeTotalCombatRateMaster;

    RowMap<std::string, Tamsel::HomeNumberUIMaster> Defains;
    TotalCombat TotalCombatCalculator;

    void OnLoaded() override;

    /// 0 for an unknown name.
    int operator[](const std::string& key) const;

    LARGE_RECORD(DefineMasterItem, HomeNumberUIMaster, HomeTotalCombatRateMaster);
};

} // namespace Tamsel
