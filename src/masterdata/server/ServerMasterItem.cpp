#include "masterdata/server/ServerMasterItem.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE_RECORD(ServerMasterItem);

} // namespace Tamsel
