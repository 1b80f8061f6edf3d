/*
 * Builds a name index and a combat power calculator from the loaded rows; until OnLoaded has run,
 * both are empty and names read as 0.
 */
#include "masterdata/battle/DefineMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

void DefineMasterItem::OnLoaded() {
    Defains = IndexRows<std::string>(HomeNumberUIMaster, &HomeNumberUIMaster::Key);
    TotalCombatCalculator = TotalCombat(HomeTotalCombatRateMaster);
}

int DefineMasterItem::operator[](const std::string& key) const {
    const auto row = RowAt(Defains, key);
    return row ? row->Value : 0;
}

DESCRIBE_RECORD(DefineMasterItem);

} // namespace Tamsel
