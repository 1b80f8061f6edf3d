#include "masterdata/home/VoiceMasterItem.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE_RECORD(VoiceMasterItem);

} // namespace Tamsel
