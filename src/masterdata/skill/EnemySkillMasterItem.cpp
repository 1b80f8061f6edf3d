/*
 * Describes the enemy skill group, with the buff and panel enums included.
 */
#include "masterdata/skill/EnemySkillMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel {

DESCRIBE_RECORD(EnemySkillMasterItem);

} // namespace Tamsel
