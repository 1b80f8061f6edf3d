/*
 * Describes the player-side skill group, with the buff and panel enums included.
 */
#include "masterdata/skill/PCSkillMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel {

DESCRIBE_RECORD(PCSkillMasterItem);

} // namespace Tamsel
