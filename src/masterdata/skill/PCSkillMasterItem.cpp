#include "masterdata/skill/PCSkillMasterItem.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE_RECORD(PCSkillMasterItem);

} // namespace Tamsel
