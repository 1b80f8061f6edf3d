/*
 * Supplies the record description of ServerMasterItem, whose tables its header declares.
 */
#include "masterdata/server/ServerMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"

namespace Tamsel {

DESCRIBE_RECORD(ServerMasterItem);

} // namespace Tamsel
