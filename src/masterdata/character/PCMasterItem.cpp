/*
 * Builds the two indexes by character id from the loaded rows; lookups through them find nothing
 * until that has been done.
 */
#include "masterdata/character/PCMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

void PCMasterItem::OnLoaded() {
    PCMaster = IndexRows<int>(PlayerCharacterMaster, &PlayerCharacterMaster::Id);
    PCProfileMaster = IndexRows<int>(PlayerCharacterProfileMaster, &PlayerCharacterProfileMaster::Id);
}

DESCRIBE_RECORD(PCMasterItem);

} // namespace Tamsel
