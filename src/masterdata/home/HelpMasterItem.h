#pragma once

#include "masterdata/home/HelpRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The pages of the help window.
struct HelpMasterItem : IMasterItem {
    Rows<HelpTitleMaster> HelpTitle;
    Rows<HelpMessageMaster> HelpMessage;

    LARGE_RECORD(HelpMasterItem, HelpTitle, HelpMessage);
    static void Refine(Engine::Describer<HelpMasterItem>& type);
};

} // namespace Tamsel
