/*
 * Defines the record description for the tables of the shared battle.
 */
#include "masterdata/battle/MultiMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel {

DESCRIBE_RECORD(MultiMasterItem);

} // namespace Tamsel
