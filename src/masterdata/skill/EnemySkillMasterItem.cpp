#include "masterdata/skill/EnemySkillMasterItem.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE_RECORD(EnemySkillMasterItem);

} // namespace Tamsel
