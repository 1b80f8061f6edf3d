#include "masterdata/battle/DefineMasterItem.h"

namespace Tamsel {

void DefineMasterItem::OnLoaded() {
    Defains = IndexRows<std::string>(HomeNumberUIMaster, &HomeNumberUIMaster::Key);
    TotalCombatCalculator = TotalCombat(HomeTotalCombatRateMaster);
}

int DefineMasterItem::operator[](const std::string& key) const {
    const auto row = RowAt(Defains, key);
    return row ? row->Value : 0;
}

} // namespace Tamsel
