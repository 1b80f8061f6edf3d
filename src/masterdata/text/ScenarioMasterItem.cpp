/*
 * Ties the field Scenarios to the table name ScenarioMaster, because the two names differ.
 */
#include "masterdata/text/ScenarioMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/table/MasterNameAttribute.h"

namespace Tamsel {

void ScenarioMasterItem::Refine(Engine::Describer<ScenarioMasterItem>& type) {
    NameTables(type, {{"Scenarios", "ScenarioMaster"}});
}

} // namespace Tamsel
