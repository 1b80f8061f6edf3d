#pragma once

#include "masterdata/table/IMasterItem.h"
#include "masterdata/text/ScenarioRows.h"

namespace Tamsel {

/// Stories as a table. No set loads it: stories come as scripts in asset bundles.
struct ScenarioMasterItem : IMasterItem {
    Rows<ScenarioMaster> Scenarios;

    RECORD(ScenarioMasterItem, Scenarios);
    static void Refine(Engine::Describer<ScenarioMasterItem>& type);
};

} // namespace Tamsel
