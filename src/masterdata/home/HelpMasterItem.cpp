#include "masterdata/home/HelpMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/table/MasterNameAttribute.h"

namespace Tamsel {

void HelpMasterItem::Refine(Engine::Describer<HelpMasterItem>& type) {
    NameTables(type, {{"HelpTitle", "HelpTitleMaster"}, {"HelpMessage", "HelpMessageMaster"}});
}

DESCRIBE_RECORD(HelpMasterItem);

} // namespace Tamsel
