#include "masterdata/battle/MultiMasterItem.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE_RECORD(MultiMasterItem);

} // namespace Tamsel
