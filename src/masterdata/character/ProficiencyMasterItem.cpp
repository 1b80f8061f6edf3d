/*
 * Looks up one level of a proficiency curve, and the highest total found on any curve.
 */
#include "masterdata/character/ProficiencyMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/table/RowSearch.h"

#include <algorithm>
#include <stdexcept>

namespace Tamsel {

// Level numbers repeat from curve to curve, so both the curve's id and the level have to match.
Row<ProficiencyMaster> ProficiencyMasterItem::GetMaster(int id, int level) const {
    return FirstRow(ProficiencyMaster, [&](const auto& row) { return row.Id == id && row.Level == level; });
}

int ProficiencyMasterItem::GetMaxProficiency() const {
    // Taking the maximum of an empty range is undefined, so this check must come first.
    if (ProficiencyMaster.empty()) {
        throw std::out_of_range("ProficiencyMaster has no rows");
    }
    return std::ranges::max(ProficiencyMaster, {}, &ProficiencyMaster::Exp)->Exp;
}

DESCRIBE_RECORD(ProficiencyMasterItem);

} // namespace Tamsel
