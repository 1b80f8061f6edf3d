#pragma once

#include "masterdata/home/HomeRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of what characters say at home.
struct VoiceMasterItem : IMasterItem {
    Rows<Tamsel::HomeVoiceMaster> HomeVoiceMaster;
    Rows<Tamsel::HomeVoiceRatioMaster> HomeVoiceRatioMaster;

    LARGE_RECORD(VoiceMasterItem, HomeVoiceMaster, HomeVoiceRatioMaster);
};

} // namespace Tamsel
